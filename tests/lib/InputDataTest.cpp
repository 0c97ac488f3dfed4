/*
 * Checks how bank texts become papers: which texts are joined, which questions a bank keeps, how
 * fields are tidied or carried forward, and how years turn into rows. A test fills texts by file
 * name, picks subject and bank with choose, and calls load, which returns the records by paper key
 * and, for this edition, leaves the paper rows in state.ccc. The helpers ids and paperKeys read
 * those rows, so they describe the latest load and ids must be given that load's papers. The
 * BankText tests work one level lower and compare decodeBankText with nlohmann's reader on the
 * same text.
 */
#include "InputDataFixture.h"
#include "app/StoredKeys.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Json;
using testing::ElementsAre;

// A choice question of a bank text, with options A to E and answer A.
Json question(int year, Json number, Json type, Json more = Json::object()) {
    // Number and type are taken as JSON so that a test can give a finished id such as "e_113_1" or
    // a kind written as text.
    Json record = {{"Z", year}, {"N", number}, {"Type", type}, {"Q", "q"}, {"A", "a"},  {"B", "b"},
                   {"C", "c"},  {"D", "d"},    {"E", "e"},     {"R", "A"}, {"RR", "rr"}};
    // Fields in more replace the defaults or are added to them. A default cannot be removed this
    // way, so tests blank it with "" instead.
    record.update(more);
    return record;
}

std::string text(std::initializer_list<Json> records) {
    // The records are objects, not pairs, so the braced list becomes a JSON array even when it
    // holds a single record.
    return Json(records).dump();
}

// GoogleTest makes a new object for each test, so the folder, keys, state and texts start afresh;
// within one test they carry over from load to load.
class ExaminationQuestions : public testing::Test, public InputDataFixture {};

TEST_F(ExaminationQuestions, JoinsEachSubjectsTextsNewestFirstAndGivesIds) {
    // One text may hold several years. The id takes its year from the record's Z and not from the
    // file name, so this text yields cn_111 and cn_110 ids.
    texts["chinese_earlier.json"] = text({question(111, 1, 1), question(111, 2, 1), question(110, 1, 1)});
    texts["chinese_112.json"] = text({question(112, 1, 1)});
    texts["chinese_113.json"] = text({question(113, 1, 1)});
    texts["mathA_earlier.json"] = text({question(111, 1, 1), question(110, 1, 1)});
    texts["mathA_112.json"] = text({question(112, 1, 1)});
    texts["mathA_113.json"] = text({question(113, 1, 1)});
    texts["mathB_111.json"] = text({question(111, 1, 1)});
    texts["mathB_112.json"] = text({question(112, 1, 1)});
    texts["mathB_113.json"] = text({question(113, 1, 1)});
    for (std::string subject : {"society", "science"}) {
        texts[subject + "_earlier.json"] = text({question(110, 1, 1), question(109, 1, 1)});
        texts[subject + "_111.json"] = text({question(111, 1, 1)});
        texts[subject + "_112.json"] = text({question(112, 1, 1)});
        texts[subject + "_113.json"] = text({question(113, 1, 1)});
    }
    struct Case {
        std::string subject, bank;
        std::vector<std::string> ids;
    };
    // The id prefix can change with the year too: mathA_earlier.json gives mathA_111_1 but
    // math_110_1. The 數學(B) bank starts at 111 and has no earlier text.
    const Case cases[] = {
        {"國文", "單選題", {"cn_113_1", "cn_112_1", "cn_111_1", "cn_111_2", "cn_110_1"}},
        {"數學(A)", "單選題", {"mathA_113_1", "mathA_112_1", "mathA_111_1", "math_110_1"}},
        {"數學(B)", "單選題", {"mathB_113_1", "mathB_112_1", "mathB_111_1"}},
        {"社會",
         "單選題",
         {"society_113_1", "society_112_1", "society_111_1", "society_110_1", "society_109_1"}},
        {"自然",
         "選擇題",
         {"science_113_1", "science_112_1", "science_111_1", "science_110_1", "science_109_1"}},
    };
    // The same texts serve all cases, since choose replaces the selection and load builds the rows
    // anew.
    for (const auto& c : cases) {
        choose(c.subject, c.bank, "code");
        auto papers = load();
        EXPECT_EQ(ids(papers), c.ids) << c.subject;
    }
    // Paper keys begin with the code of the selected bank row. The fixture puts a row with the
    // code "other" first and sets select11 to 2, so keys starting with cn1 also show that the
    // selection counts from 1.
    choose("國文", "單選題", "cn1");
    load();
    EXPECT_THAT(paperKeys(), ElementsAre("cn1_113", "cn1_112", "cn1_111", "cn1_110"));
}

TEST_F(ExaminationQuestions, KeepsTheBanksKindOfQuestion) {
    // The number and the kind of a record are equal here, so an expected id such as cn_113_2 also
    // tells which kind was kept.
    texts["chinese_113.json"] = text({question(113, 1, 1), question(113, 2, 2), question(113, 3, 3)});
    texts["mathA_113.json"] =
        text({question(113, 1, 1), question(113, 2, 2), question(113, 3, 3), question(113, 4, 4)});
    // Before 111 society had one kind, and science's multiple choice sat in the choice bank.
    texts["society_earlier.json"] = text({question(110, 1, 2), question(110, 2, 3)});
    texts["society_111.json"] = text({question(111, 1, 1), question(111, 2, 2)});
    // For 110, kinds 1 and 2 both belong to 選擇題 and kind 3 to the mixed bank. From 111 on, kind 2
    // moves to 多選題, and kinds 3 and 4 are mixed.
    texts["science_earlier.json"] = text({question(110, 1, 1), question(110, 2, 2), question(110, 3, 3)});
    texts["science_111.json"] =
        text({question(111, 1, 1), question(111, 2, 2), question(111, 3, 3), question(111, 4, 4)});
    struct Case {
        std::string subject, bank;
        std::vector<std::string> ids;
    };
    // A bank name that 國文 does not know keeps all kinds, whereas 英文 gives no papers for one, as a
    // later test shows.
    const Case cases[] = {
        {"國文", "單選題", {"cn_113_1"}},
        {"國文", "多選題", {"cn_113_2"}},
        {"國文", "混合題或非選擇題", {"cn_113_3"}},
        {"國文", "無此題型", {"cn_113_1", "cn_113_2", "cn_113_3"}},
        {"數學(A)", "多選題", {"mathA_113_2"}},
        {"數學(A)", "選填題", {"mathA_113_3"}},
        {"數學(A)", "混合題或非選擇題", {"mathA_113_4"}},
        {"社會", "單選題", {"society_111_1", "society_110_1", "society_110_2"}},
        {"社會", "混合題", {"society_111_2"}},
        {"自然", "選擇題", {"science_111_1", "science_110_1", "science_110_2"}},
        {"自然", "混合題或非選擇題", {"science_111_3", "science_111_4", "science_110_3"}},
        {"自然", "多選題", {"science_111_2"}},
    };
    // The code plays no part in choosing questions: it is the same in all cases, and the bank's
    // name decides.
    for (const auto& c : cases) {
        choose(c.subject, c.bank, "code");
        EXPECT_EQ(ids(load()), c.ids) << c.subject << " " << c.bank;
    }
}

TEST_F(ExaminationQuestions, TidiesOptionsOfEachSubject) {
    // An empty answer marks a written question, whose options are to be removed.
    Json written = {{"R", ""}};
    texts["chinese_113.json"] = text({question(113, 1, 1), question(113, 2, 3, {{"E", ""}}),
                                      question(113, 3, 3), question(113, 4, 3, written)});
    texts["society_113.json"] = text({question(113, 1, 1), question(113, 2, 1, written)});
    texts["science_113.json"] = text({question(113, 1, 1, {{"F", ""}}), question(113, 2, 1, {{"F", "f"}})});
    texts["mathB_113.json"] = text({question(113, 1, 4, written)});

    choose("國文", "單選題", "cn1");
    // The single choice bank of 國文 drops E even when it has text; the mixed bank below drops it
    // when it is empty and keeps "e".
    EXPECT_FALSE(load()["cn1_113"][0]->E);
    choose("國文", "混合題或非選擇題", "cn3");
    // The list is copied out of the temporary map that load returns, and its shared records stay
    // alive with it. The size is checked before the indexing below.
    auto mixed = load()["cn3_113"];
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_FALSE(mixed[0]->E); // empty E removed
    EXPECT_EQ(mixed[1]->E, "e");
    EXPECT_FALSE(mixed[2]->A); // a written question shows no options
    EXPECT_FALSE(mixed[2]->D);

    choose("社會", "單選題", "society1");
    auto society = load()["society1_113"];
    // 社會 drops a filled E as well but leaves D alone, while its written question loses its
    // options.
    EXPECT_FALSE(society[0]->E);
    EXPECT_EQ(society[0]->D, "d");
    EXPECT_FALSE(society[1]->A);

    choose("自然", "選擇題", "science1");
    auto science = load()["science1_113"];
    // For 自然 only an empty F is removed; a filled F and the default E stay.
    EXPECT_FALSE(science[0]->F);
    EXPECT_EQ(science[1]->F, "f");
    EXPECT_EQ(science[0]->E, "e");

    choose("數學(B)", "混合題或非選擇題", "math4");
    auto math = load()["math4_113"];
    EXPECT_FALSE(math[0]->A);
    // A written question loses its options but not its other texts: RR is still there, unlike in
    // the 英文 banks.
    EXPECT_EQ(math[0]->RR, "rr");
}

TEST_F(ExaminationQuestions, EnglishCarriesPassagesForwardExceptInVocabulary) {
    // The reading records cover the ways a passage can be absent: an empty text, the text "null",
    // no key at all and a JSON null.
    texts["english_all.json"] = text({
        question(113, "e_113_1", 1, {{"QQ", "v"}}), question(113, "e_113_2", 1, {{"QQ", ""}}),
        question(113, "e_113_31", 4, {{"QQ", "passage one"}}), question(113, "e_113_32", 4, {{"QQ", ""}}),
        question(113, "e_113_33", 4, {{"QQ", "null"}}), question(113, "e_113_34", 4),
        question(113, "e_113_35", 4, {{"QQ", nullptr}}),
        question(112, "e_112_31", 4, {{"QQ", "passage two"}}),
        question(112, "e_112_32", "4", {{"QQ", ""}}), // a kind given as text still counts
    });
    choose("英文", "詞彙題", "e1");
    auto vocabulary = load()["e1_113"];
    ASSERT_EQ(vocabulary.size(), 2u);
    // In the vocabulary bank the empty passage stays empty, although the record before it has "v".
    EXPECT_EQ(vocabulary[1]->QQ, "");

    choose("英文", "閱讀測驗", "e4");
    auto papers = load();
    std::vector<std::string> passages;
    for (const auto& key : {"e4_113", "e4_112"})
        for (const auto& record : papers[key]) {
            // Papers are visited in list order, so the expected row of passages also shows the
            // switch to "passage two" where the records of 112 begin.
            passages.push_back(record->QQ.value_or("-"));
            EXPECT_FALSE(record->RR);
        }
    EXPECT_THAT(passages, ElementsAre("passage one", "passage one", "passage one", "passage one",
                                      "passage one", "passage two", "passage two"));
    EXPECT_EQ(papers["e4_113"][0]->N, "e_113_31"); // finished ids stay
    // The last record of 113 had a JSON null for its passage; the carried text must show in the
    // written JSON as well as in the field.
    EXPECT_EQ(papers["e4_113"][4]->toJson()["QQ"], "passage one");

    // An unknown 英文 bank leaves no paper rows, yet the returned map still holds one entry.
    choose("英文", "無此題型", "e9");
    papers = load();
    EXPECT_TRUE(state.ccc.empty());
    EXPECT_EQ(papers.size(), 1u);
}

TEST_F(ExaminationQuestions, GapFillingResolves777AndCarriesTheOptionBank) {
    Json bank = {{"A", "apple"}, {"B", "bread"}, {"F", "fish"}, {"J", "jam"}};
    // These records have no "Type", so this bank takes its questions without one. Options that are
    // empty, "null" or missing take the last value met: e3_2 has F empty and B "null" and ends
    // with "fish" and "bread".
    texts["english_cloze.json"] = text({
        {{"Z", 113},
         {"N", "e3_1"},
         {"QQ", "passage"},
         {"Q", "21"},
         {"R", "A"},
         {"Link", "why"},
         {"A", "apple"},
         {"B", "bread"},
         {"F", "fish"},
         {"J", "jam"},
         {"RR", "x"}},
        {{"Z", 113}, {"N", "e3_2"}, {"Q", ""}, {"R", ""}, {"Link", "777"}, {"F", ""}, {"B", "null"}},
        {{"Z", 113}, {"N", "e3_3"}, {"Q", "23"}, {"R", "F"}, {"Link", "777"}, {"A", "other"}},
        {{"Z", 112}, {"N", "e3_4"}, {"QQ", "passage 112"}, {"Q", "21"}, {"R", "B"}, {"Link", "new"}},
    });
    choose("英文", "文意選填", "e3");
    auto papers = load();
    auto first = papers["e3_113"];
    ASSERT_EQ(first.size(), 3u);
    // All three share one explanation, because a Link of "777" is replaced by the one before it.
    // The second "777" therefore also ends as "why", carried through e3_2.
    for (const auto& record : first) {
        EXPECT_EQ(record->Link, "why");
        EXPECT_EQ(record->QQ, "passage");
        EXPECT_EQ(record->F, "fish");
        EXPECT_EQ(record->J, "jam");
        EXPECT_EQ(record->B, "bread");
        EXPECT_FALSE(record->RR);
    }
    // A record's own option wins over the carried one and becomes the value carried from then on,
    // while e3_2, which comes earlier, still gets "apple".
    EXPECT_EQ(first[2]->A, "other");
    EXPECT_EQ(first[1]->A, "apple");
    // The letters of the id, question and answer are no options: they are not carried.
    EXPECT_EQ(first[1]->N, "e3_2");
    EXPECT_EQ(first[1]->Q, "");
    EXPECT_EQ(first[1]->R, "");
    auto older = papers["e3_112"][0];
    EXPECT_EQ(older->Link, "new");
    EXPECT_EQ(older->A, "other"); // the option bank runs on until a record brings its own
}

TEST_F(ExaminationQuestions, PassageStructureCarriesOptionsOnlyWithinItsOwnKind) {
    // A reading question sits between the two structure questions. Its A must not be carried into
    // s2, whose empty A is filled from s1 with "one".
    texts["english_all.json"] = text({
        {{"Z", 113}, {"N", "s1"}, {"Type", 5}, {"R", "A"}, {"QQ", "p"}, {"A", "one"}, {"B", "two"}},
        {{"Z", 113}, {"N", "r1"}, {"Type", 4}, {"R", "A"}, {"A", "reading"}},
        {{"Z", 113}, {"N", "s2"}, {"Type", 5}, {"R", "B"}, {"A", ""}},
    });
    choose("英文", "篇章結構", "e5");
    auto paper = load()["e5_113"];
    ASSERT_EQ(paper.size(), 2u);
    EXPECT_EQ(paper[1]->A, "one");
    EXPECT_EQ(paper[1]->B, "two");
    EXPECT_EQ(paper[1]->QQ, "p");
    choose("英文", "閱讀測驗", "e4");
    EXPECT_FALSE(load()["e4_113"][0]->B); // reading takes passages, never options
}

TEST_F(ExaminationQuestions, YearRangeKeepsTheNewestRuns) {
    // The bank's questions fall into five runs, 113 to 109, with two questions in 113 and one in
    // each other year, six in all. Kind 2 of 111 belongs to another bank.
    texts["chinese_113.json"] =
        text({question(113, 1, 1), question(113, 2, 1), question(112, 1, 1), question(111, 1, 2),
              question(111, 2, 1), question(110, 1, 1), question(109, 1, 1)});
    choose("國文", "單選題", "cn1");
    struct Case {
        std::string range, number;
        std::vector<std::string> papers;
        std::string numberAfter;
    };
    // The first setting switches the limit on with "1", and the second is the number of runs to
    // keep. An unusable number is rewritten as 5, the number of runs met, even while the limit is
    // off; a usable one such as "3" is left alone.
    const Case cases[] = {
        // A year without questions of the bank counts no run: 111 has one here.
        {"1", "3", {"cn1_113", "cn1_112", "cn1_111"}, "3"},
        {"1", "1", {"cn1_113"}, "1"},
        {"0", "3", {"cn1_113", "cn1_112", "cn1_111", "cn1_110", "cn1_109"}, "3"},
        {"0", "0", {"cn1_113", "cn1_112", "cn1_111", "cn1_110", "cn1_109"}, "5"},
        {"1", "0", {"cn1_113", "cn1_112", "cn1_111", "cn1_110", "cn1_109"}, "5"},
        // A count that would keep no year is repaired like one never set.
        {"1", "0.5", {"cn1_113", "cn1_112", "cn1_111", "cn1_110", "cn1_109"}, "5"},
        {"1", "-2", {"cn1_113", "cn1_112", "cn1_111", "cn1_110", "cn1_109"}, "5"},
        {"1", "五", {"cn1_113", "cn1_112", "cn1_111", "cn1_110", "cn1_109"}, "5"},
        {"1", "1e999", {"cn1_113", "cn1_112", "cn1_111", "cn1_110", "cn1_109"}, "5"},
    };
    for (const auto& c : cases) {
        // Both settings are written again for each case, since load may have repaired the number
        // during the one before.
        keys.writeKey(app::keys::kSettingSelectRange, c.range);
        keys.writeKey(app::keys::kSettingSelectRangeNum, c.number);
        auto papers = load();
        EXPECT_EQ(paperKeys(), c.papers) << c.range << " " << c.number;
        EXPECT_EQ(keys.readKey(app::keys::kSettingSelectRangeNum), c.numberAfter);
        // With the limit on, dcc holds as many entries as questions kept: for "3" that is two of
        // 113, one of 112 and one of 111, four in all. With it off, dcc is empty.
        EXPECT_EQ(state.dcc.size(), c.range == "1" ? ids(papers).size() : 0u);
    }
    keys.writeKey(app::keys::kSettingSelectRange, "1");
    keys.writeKey(app::keys::kSettingSelectRangeNum, "3");
    load();
    EXPECT_EQ(state.rangeNum, 5); // every run met is counted, kept or not

    // With no texts at all there are no rows, but the count of runs comes out as 1, not 0.
    texts.clear();
    auto papers = load();
    EXPECT_TRUE(state.ccc.empty());
    EXPECT_EQ(state.rangeNum, 1);
}

TEST_F(ExaminationQuestions, BuildsOnePaperRowPerYear) {
    // The first questions get their own A because the console line of a paper quotes that option
    // of its first question.
    texts["chinese_113.json"] = text({question(113, 1, 1, {{"A", "first of 113"}}), question(113, 2, 1)});
    texts["chinese_112.json"] = text({question(112, 1, 1, {{"A", "first of 112"}})});
    // An empty array is still a text that decodes. Leaving the file out would print a line about a
    // missing text and break the exact match on the printed lines below.
    texts["chinese_earlier.json"] = "[]";
    choose("國文", "單選題", "cn1");
    // A row left from before must be replaced, not added to, so two rows remain after loading.
    state.ccc = {app::PaperEntry{.A = "bank row"}};
    auto papers = load();
    ASSERT_EQ(state.ccc.size(), 2u);
    const auto& row = state.ccc[0];
    EXPECT_EQ(row.A, "113 年考古題");
    EXPECT_EQ(row.B, "國文");
    EXPECT_EQ(row.C, "單選題");
    EXPECT_EQ(row.P, "cn1_113");
    EXPECT_EQ(row.Title, "113年 ");
    EXPECT_FALSE(row.path);
    // The three entries are the papers of the two years and an empty list under the bank's own
    // code.
    EXPECT_EQ(papers.size(), 3u);
    EXPECT_TRUE(papers.at("cn1").empty());
    EXPECT_EQ(papers.at("cn1_113").size(), 2u);
    EXPECT_THAT(printed, ElementsAre("0vvvv\tfirst of 113", "1vvvv\tfirst of 112", "sssssssss10"));
}

TEST_F(ExaminationQuestions, AYearMetAgainJoinsItsPaper) {
    texts["chinese_113.json"] = text({question(113, 1, 1), question(112, 1, 1), question(113, 2, 1)});
    choose("國文", "單選題", "cn1");
    auto papers = load();
    EXPECT_THAT(paperKeys(), ElementsAre("cn1_113", "cn1_112"));
    // A paper stands where its year was first met. The last record of the text joins 113 and so
    // comes before the question of 112.
    EXPECT_THAT(ids(papers), ElementsAre("cn_113_1", "cn_113_2", "cn_112_1"));
}

TEST_F(ExaminationQuestions, EveryCallGivesFreshRecords) {
    texts["chinese_113.json"] = text({question(113, 1, 1)});
    choose("國文", "單選題", "cn1");
    auto first = load();
    // The texts are not marked as lasting here, so changes made to the first call's records must
    // not show up in the second call.
    first["cn1_113"][0]->R = "#";
    first["cn1_113"][0]->N = "changed";
    auto second = load();
    EXPECT_EQ(second["cn1_113"][0]->R, "A");
    EXPECT_EQ(second["cn1_113"][0]->N, "cn_113_1");
    // The rows are rebuilt rather than appended, so a second load still leaves one.
    EXPECT_EQ(state.ccc.size(), 1u);
}

// A bank whose texts last is decoded once per run and its records shared by later calls; a text
// that is no longer the same, a text that does not last and another bank are decoded afresh.
TEST_F(ExaminationQuestions, ABankOfLastingTextsIsDecodedOnce) {
    struct Case {
        const char* what;
        bool lasting;
        std::function<void(InputDataFixture&)> between; // done between the two calls
        bool shared;                                    // the second call gives the first's records
    };
    const Case cases[] = {
        {"the same lasting texts", true, [](InputDataFixture&) {}, true},
        {"a text changed", true,
         [](InputDataFixture& f) {
             // The first question is unchanged, yet its record must be a new one: a single changed
             // text is enough to have the bank decoded again.
             f.texts["chinese_113.json"] = text({question(113, 1, 1), question(113, 2, 1)});
         },
         false},
        {"texts that do not last", false, [](InputDataFixture&) {}, false},
        {"another bank and back", true,
         [](InputDataFixture& f) {
             // Loading a different bank in between must not push out the records kept for the
             // first one.
             f.choose("國文", "多選題", "cn2");
             f.load();
             f.choose("國文", "單選題", "cn1");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A case works on its own folder, state and texts, and sets lasting before the first load,
        // because the fixture passes that flag along with each text it hands out.
        InputDataFixture f;
        f.lasting = c.lasting;
        f.texts["chinese_earlier.json"] = text({question(111, 1, 1)});
        f.texts["chinese_112.json"] = text({question(112, 1, 1)});
        f.texts["chinese_113.json"] = text({question(113, 1, 1)});
        f.choose("國文", "單選題", "cn1");
        auto first = f.load();
        c.between(f);
        auto second = f.load();
        // This compares the record pointers, not their contents: equal pointers mean the second
        // call handed out the first call's record.
        EXPECT_EQ(first["cn1_113"][0] == second["cn1_113"][0], c.shared);
        EXPECT_EQ(second["cn1_113"][0]->N, "cn_113_1");
        // The rows for 113, 112 and 111 are made on both calls, also when the records themselves
        // are shared.
        EXPECT_EQ(f.state.ccc.size(), 3u);
    }
}

TEST_F(ExaminationQuestions, CustomSubjectGivesOnlyTheBanksEmptyList) {
    texts["chinese_113.json"] = text({question(113, 1, 1)});
    state.select0 = "自訂題庫";
    state.select1 = "我製作的試題";
    state.bookList = {app::BankEntry{.B = "自訂題庫", .C = "我下載的試題", .P = "myQuiz"},
                      app::BankEntry{.B = "自訂題庫", .C = "我製作的試題", .P = "myQuiz"}};
    // Both rows carry the code myQuiz, so whichever one is selected, the bank's empty list ends up
    // under that key.
    state.select11 = 2;
    state.ccc = {app::PaperEntry{.A = "bank row"}};
    auto papers = load();
    // The row left from before is cleared, although this subject builds no papers of its own.
    EXPECT_TRUE(state.ccc.empty());
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_TRUE(papers.at("myQuiz").empty());
}

TEST_F(ExaminationQuestions, AnotherEditionGetsNothingAndNothingChanges) {
    texts["chinese_113.json"] = text({question(113, 1, 1)});
    // Changing the edition makes load return early with an empty map. The rows and the run count
    // given below must come through unchanged.
    app::mainInfo(state, keys, app::Edition::Grelvish);
    choose("國文", "單選題", "cn1");
    state.ccc = {app::PaperEntry{.A = "bank row"}};
    state.rangeNum = 7;
    EXPECT_TRUE(load().empty());
    ASSERT_EQ(state.ccc.size(), 1u);
    EXPECT_EQ(state.ccc[0].A, "bank row");
    EXPECT_EQ(state.rangeNum, 7);
    // The missing key shows that the number of years was not repaired either, as it would be for
    // this edition.
    EXPECT_FALSE(documents.exists(app::keys::kSettingSelectRangeNum));
}

TEST_F(ExaminationQuestions, ABrokenOrMissingTextGivesNoRecordsAndSaysSo) {
    // The text breaks off inside its second record. The complete first record is dropped along
    // with it, so a text counts as a whole or not at all.
    texts["chinese_113.json"] = R"([{"Z":113,"N":1,"Type":1,"R":"A"},{"Z":)";
    texts["chinese_112.json"] = text({question(112, 1, 1)});
    choose("國文", "單選題", "cn1");
    load();
    // The faults in two of the texts do not stop the third: 112 still gets its paper.
    EXPECT_THAT(paperKeys(), ElementsAre("cn1_112"));
    EXPECT_THAT(printed, testing::Contains("bank text does not decode: chinese_113.json"));
    EXPECT_THAT(printed, testing::Contains("bank text missing: chinese_earlier.json"));
}

TEST_F(ExaminationQuestions, AMissingBankRowGivesNoPapers) {
    texts["chinese_113.json"] = text({question(113, 1, 1)});
    choose("國文", "單選題", "cn1");
    // The fixture sets up two bank rows, so 3 points past the end. Without a row there is no code,
    // and the map lacks even the bank's empty list.
    state.select11 = 3;
    EXPECT_TRUE(load().empty());
    EXPECT_TRUE(state.ccc.empty());
}

TEST(BankText, DecodesRecordsLikeTheJsonReader) {
    // Every shape a field can take comes out as the general JSON reader gives it.
    const std::string text =
        R"([{"N":"a\"b\u00e9\ud83d\ude00","Z":113,"Type":"4","SE":50,"A":1.5,"B":-2,"C":18446744073709551615,"E":0.0000100501158452462650654865065484,
            "QQ":null,"T":{"x":[1,{"y":"z"}]},"U":[],"V":true,"Z2":"\n","科目":"歷史","Y":123456789012},
           7, "skip", {"Z":112.0,"Type":99999999999,"N":-0.25,"D":1844674407370955161.0,
            "Q\u0051":"escaped","QQQ":1,"Linkage":2,"fileName":"f","fileNameX":3,"科目X":4},
           {}])";
    // The general reader gives the expected result, so odd numbers and escapes need no values
    // spelled out here. Of the five elements, 7 and "skip" are passed over, while the empty object
    // still makes a record.
    auto expected = app::questionListFromJson(Json::parse(text));
    ASSERT_EQ(expected.size(), 3u);
    // A lasting text's plain strings are kept as views into it; the records are the same.
    for (bool lasting : {false, true}) {
        SCOPED_TRACE(lasting);
        // Views point into the text itself, so a text declared as lasting must outlive the
        // records; this one is declared outside the loop.
        auto list = app::decodeBankText({text, false, lasting});
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), 3u);
        // Comparing the dumps covers the named fields and the extra ones together.
        EXPECT_EQ(app::toJson(*list).dump(), app::toJson(expected).dump());
        EXPECT_EQ((*list)[0]->N, "a\"b\u00e9\U0001F600");
        // The kind was written as the text "4" and is read as a number.
        EXPECT_EQ((*list)[0]->Type, 4);
        EXPECT_EQ((*list)[0]->subject, "歷史");
        // Keys are matched whole, escaped or not.
        EXPECT_EQ((*list)[1]->QQ, "escaped");
        EXPECT_EQ((*list)[1]->fileName, "f");
        EXPECT_FALSE((*list)[1]->Link);
        // Keys that merely begin like a known one go to the extra fields and leave the known field
        // alone: "Linkage" does not fill Link.
        for (const char* near : {"QQQ", "Linkage", "fileNameX", "科目X"})
            EXPECT_TRUE((*list)[1]->extra.contains(near)) << near;
        const auto& viewed = *(*list)[0]->subject;
        // The address must lie inside the text just when it is lasting; otherwise the record has
        // its own copy of the characters.
        EXPECT_EQ(lasting, viewed.data() >= text.data() && viewed.data() < text.data() + text.size());
    }

    // A string followed by a colon, read or kept, is a fault however the strings are read.
    for (const char* broken : {"", "{}", "[", "[{\"N\":}]", "[1,]", R"([{"Q":"C":"c","R":"A"},"Q":"d"}])",
                               R"([{"X":"C":"c","R":"A"},"Q":"d"}])"})
        for (bool lasting : {false, true})
            EXPECT_FALSE(app::decodeBankText({broken, false, lasting})) << broken << lasting;
}

TEST(BankText, AKeyGivenTwiceCountsWithItsLastValueAsInTheJsonReader) {
    // The repeats cover a null after a text, a text after a null, an unknown key given twice, and
    // a kind repeated as text or after another field.
    const std::string text = R"([{"N":"1","Q":"first","Q":"last","Type":2,"Type":1},
                                 {"N":"2","Q":"text","Q":null,"Type":1},
                                 {"N":"3","Q":null,"Q":"text","Type":1},
                                 {"N":"4","X":1,"X":[2],"Type":1,"Type":"1"},
                                 {"N":"5","Type":1,"Q":"q","Type":2}])";
    const auto expected = app::questionListFromJson(Json::parse(text));
    auto all = app::decodeBankText({text, false});
    ASSERT_TRUE(all);
    EXPECT_EQ(app::toJson(*all).dump(), app::toJson(expected).dump());
    EXPECT_EQ((*all)[0]->Q, "last");

    // Records of one kind are picked by their last "Type" too.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        app::QuestionList ofType;
        // By the last "Type", records 1 to 4 are of kind 1 and record 5 is of kind 2. Picking by
        // the first value instead would lose record 1 and wrongly take record 5 for kind 1.
        for (const auto& record : expected)
            if (record->Type == type)
                ofType.push_back(record);
        // Here the kind is handed to the decoder, and the result must equal decoding everything
        // first and filtering afterwards, in the same order.
        auto picked = app::decodeBankText({text, false}, app::recordsOfType(type));
        ASSERT_TRUE(picked);
        EXPECT_EQ(app::toJson(*picked).dump(), app::toJson(ofType).dump());
    }
}

} // namespace
