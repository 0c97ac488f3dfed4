/*
 * Pins down how the paper list is built, labelled and counted. Most tests make an app state with
 * stateOf, paper rows with paper and questions from small JSON records, and pass them to
 * listPapers. The listed records are the very ones held in the paper map, so whatever listing
 * writes to them is still there after the call. Other tests cover the lenders' index made from a
 * listing, the row labels, the star, heart and note figures, and the row remembered in a table.
 */
#include "app/level1/PaperChoices.h"
#include "app/level1/PaperFigures.h"
#include "app/level1/PaperLists.h"
#include "lib/quizlist/Questions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Json;
using testing::ElementsAre;

// Financial mode is forced on whatever the edition's record says, so papers are matched by subject
// as well as bank; a test of the other mode must clear the flag afterwards.
app::AppState stateOf(app::Edition edition, std::string subject = "國文", std::string bank = "單選題") {
    app::AppState state;
    state.editionRecord = app::editionRecordOf(edition);
    state.editionRecord.financialMode = true;
    state.select0 = std::move(subject);
    state.select1 = std::move(bank);
    return state;
}

app::PaperEntry paper(std::string subject, std::string bank, std::string key) {
    app::PaperEntry entry;
    // The key is read for the label before it is moved into P at the end; moving it first would
    // leave the label without its key.
    entry.A = key + " 年考古題";
    entry.B = std::move(subject);
    entry.C = std::move(bank);
    entry.P = std::move(key);
    return entry;
}

TEST(ListPapers, ListsThisSubjectAndBanksPapersThatHaveQuestions) {
    auto state = stateOf(app::Edition::Veltrano);
    app::PaperList ccc = {paper("國文", "單選題", "p1"), paper("國文", "多選題", "p2"),
                          paper("英文", "單選題", "p3"), paper("國文", "單選題", "p4"),
                          paper("國文", "單選題", "p5")};
    app::PaperQuestions papers;
    // p5 gets no questions and so drops out of the list, while p2 fails on its bank and p3 on its
    // subject. That leaves p1 and p4.
    for (const char* key : {"p1", "p2", "p3", "p4"})
        papers[key] = numberedQuestions(std::string(key) + "_", 1);
    auto listed = app::listPapers(ccc, papers, state);
    ASSERT_EQ(listed.visiblePapers.size(), 2u);
    EXPECT_EQ(listed.visiblePapers[0].P, "p1");
    EXPECT_EQ(listed.visiblePapers[1].P, "p4");

    state.editionRecord.financialMode = false; // then the subject is not compared
    EXPECT_EQ(app::listPapers(ccc, papers, state).visiblePapers.size(), 3u);
}

TEST(ListPapers, LeavesOutContinuedAndIncompleteQuestionsSharingTheRecords) {
    auto state = stateOf(app::Edition::Veltrano);
    app::PaperQuestions papers;
    // Record b goes because its text begins with 承上題, c because it has no Q, and d because its
    // answer is "#". Record e stays: a missing answer does not count as the mark "#".
    papers["p1"] =
        questions({R"({"N":"a","Q":"q","R":"A"})", R"({"N":"b","Q":"承上題，q","R":"B"})",
                   R"({"N":"c","R":"A"})", R"({"N":"d","Q":"q","R":"#"})", R"({"N":"e","Q":"q"})"});
    auto listed = app::listPapers({paper("國文", "單選題", "p1")}, papers, state);
    ASSERT_EQ(listed.paperLists.size(), 1u);
    EXPECT_THAT(idsOf(listed.paperLists[0]), ElementsAre("a", "e"));
    EXPECT_EQ(papers["p1"][1]->R, "#") << "the bank's record itself is marked";
    EXPECT_EQ(listed.paperLists[0][0], papers["p1"][0]) << "records are shared, not copied";
}

// The lenders' index is made once for the same listed records and again for any other records.
TEST(LendersOf, IsMadeAgainOnlyForOtherListedQuestions) {
    auto state = stateOf(app::Edition::Veltrano);
    app::PaperQuestions papers;
    // Both records have the same question, options and answer; they differ in N and Link, which
    // therefore take no part in the identity. Looking up b's hash must find both.
    papers["p1"] = questions({R"({"N":"a","Q":"q","A":"1","B":"2","C":"3","R":"A","Link":"why"})",
                              R"({"N":"b","Q":"q","A":"1","B":"2","C":"3","R":"A"})"});
    const app::PaperList ccc = {paper("國文", "單選題", "p1")};
    app::KeptLenders kept;
    const auto first = app::lendersOf(app::listPapers(ccc, papers, state), kept);
    ASSERT_EQ(first->withIdentity(app::identityHash(*papers["p1"][1])).size(), 2u);
    // Listing again makes new lists around the same records, and that is enough for the kept index
    // to be handed back.
    EXPECT_EQ(app::lendersOf(app::listPapers(ccc, papers, state), kept), first);

    // A copy at a new address takes the place of the first record before A changes, so the listing
    // holds another record. With A now "4" its identity differs too, and b's hash finds b alone.
    papers["p1"][0] = std::make_shared<app::QuestionRecord>(*papers["p1"][0]);
    papers["p1"][0]->A = "4";
    const auto other = app::lendersOf(app::listPapers(ccc, papers, state), kept);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->withIdentity(app::identityHash(*papers["p1"][1])).size(), 1u);
}

TEST(ListPapers, KeepsOrPrefixesIdsByEdition) {
    struct Case {
        app::Edition edition;
        std::string bank;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {app::Edition::Veltrano, "單選題", {"7", "x_7"}},
        {app::Edition::Halvorin, "單選題", {"7", "x_7"}},
        {app::Edition::Brantoly, "單選題", {"7", "x_7"}},
        {app::Edition::Corsavin, "英文", {"7", "x_7"}},
        {app::Edition::Corsavin, "英文聽力", {"7", "x_7"}},
        {app::Edition::Corsavin, "國文", {"p1_7", "x_7"}},
        {app::Edition::Dremmiton, "單選題", {"p1_7", "x_7"}},
    };
    // Listing shares its records with the map, so the state and questions are made afresh for a
    // case and a prefix given in one cannot reach the next. Where ids are prefixed, "7" in paper
    // p1 becomes "p1_7", while "x_7" stays as it is.
    for (const auto& c : cases) {
        auto state = stateOf(c.edition, "國文", c.bank);
        app::PaperQuestions papers;
        papers["p1"] = questions({R"({"N":"7","Q":"q","R":"A"})", R"({"N":"x_7","Q":"q","R":"A"})"});
        auto listed = app::listPapers({paper("國文", c.bank, "p1")}, papers, state);
        EXPECT_EQ(idsOf(listed.paperLists[0]), c.ids) << editionTitle(c.edition) << " " << c.bank;
    }
}

TEST(ListPapers, PutsTheSubjectAboveThePassage) {
    auto state = stateOf(app::Edition::Veltrano);
    app::PaperQuestions papers;
    papers["p1"] =
        questions({R"({"N":"a","Q":"q","R":"A","科目":"歷史","QQ":"passage"})",
                   R"({"N":"b","Q":"q","R":"A","科目":"地理"})",
                   R"({"N":"c","Q":"q","R":"A","科目":"公民","QQ":""})", R"({"N":"d","Q":"q","R":"A"})"});
    auto listed = app::listPapers({paper("國文", "單選題", "p1")}, papers, state);
    const auto& list = listed.paperLists[0];
    // With a passage, a blank line parts it from the subject. Without one, whether missing or
    // empty, a single line break ends the subject line, and a record with no subject gets no
    // passage at all.
    EXPECT_EQ(list[0]->QQ, "科目:歷史\n\npassage");
    EXPECT_EQ(list[1]->QQ, "科目:地理\n");
    EXPECT_EQ(list[2]->QQ, "科目:公民\n");
    EXPECT_EQ(list[3]->QQ, std::nullopt);
}

TEST(PaperRowLabel, FollowsTheEditionsWayOfNamingPapers) {
    auto state = stateOf(app::Edition::Veltrano);
    app::PaperEntry entry;
    entry.A = "113 年考古題";
    EXPECT_EQ(app::paperRowLabel(entry, state), "113 年考古題");
    // Outside financial mode the label is built from the year in A, and a sitting number in B adds
    // 第2次. The custom subject shows A bare, although B is still set.
    state.editionRecord.financialMode = false;
    entry.A = "112";
    EXPECT_EQ(app::paperRowLabel(entry, state), "112年考古題");
    entry.B = "2";
    EXPECT_EQ(app::paperRowLabel(entry, state), "112年第2次考古題");
    state.select0 = "自訂題庫";
    EXPECT_EQ(app::paperRowLabel(entry, state), "112");
    EXPECT_EQ(app::allPapersLabel(state), "隨機試題");
    EXPECT_EQ(app::allPapersLabel(stateOf(app::Edition::Fandoral)), "模擬測驗");
}

TEST(PaperFigures, StarPercentIsFloored) {
    // 37 of 60 is 61.67 percent and gives 61, where rounding would give 62. A maximum of zero
    // gives 0 instead of a division by zero.
    EXPECT_EQ(app::starPercent(37, 60), 61);
    EXPECT_EQ(app::starPercent(59, 60), 98);
    EXPECT_EQ(app::starPercent(60, 60), 100);
    EXPECT_EQ(app::starPercent(0, 0), 0);
}

TEST(PaperFigures, StarsOutsideZeroToFiveAreReadIntoThatRange) {
    app::marks::QuestionMarks marks;
    // nlohmann turns a braced list of pairs that begin with a string into an object, so these
    // tables are keyed by question id.
    marks.saveProgress = app::marks::MarkTable(Json{{"a", 9}, {"b", -2}, {"c", "5"}, {"d", 2}});
    marks.pastExam = app::marks::MarkTable(Json{{"a", 1}, {"b", "1"}, {"c", 2}});
    marks.notebook = app::marks::MarkTable(Json{{"a", ""}, {"d", "note"}});
    auto figures = app::countFigures(
        {questions({R"({"N":"a"})", R"({"N":"b"})", R"({"N":"c"})", R"({"N":"d"})"})}, marks);
    EXPECT_THAT(figures.starCounts, ElementsAre(12)); // 5 + 0 + 5 + 2
    EXPECT_THAT(figures.starMaxima, ElementsAre(20));
    EXPECT_THAT(figures.heartCounts, ElementsAre(2)); // the number 1 and the text "1"
    // A note counts by being present: the empty one of a is counted along with that of d.
    EXPECT_THAT(figures.noteCounts, ElementsAre(2));
}

TEST(RememberedRow, IsKeptPerSubjectAndBank) {
    auto state = stateOf(app::Edition::Veltrano);
    const auto key = app::rememberedRowKey(state);
    // The key is the subject followed directly by the bank. A missing table, a missing key, a
    // number kept as text and a fraction all read as row 0.
    EXPECT_EQ(key, "國文單選題");
    EXPECT_EQ(app::rememberedRow(std::nullopt, key), 0);
    EXPECT_EQ(app::rememberedRow(Json{{"英文詞彙題", 4}}, key), 0);
    EXPECT_EQ(app::rememberedRow(Json{{key, 4}}, key), 4);
    EXPECT_EQ(app::rememberedRow(Json{{key, "4"}}, key), 0);
    EXPECT_EQ(app::rememberedRow(Json{{key, 2.5}}, key), 0);
    EXPECT_EQ(app::withRememberedRow(Json{{"英文詞彙題", 4}, {key, 1}}, key, 3),
              Json({{"英文詞彙題", 4}, {key, 3}}));
    // A stored value that is no object cannot take the key, so it is replaced by a new table
    // holding just this row.
    EXPECT_EQ(app::withRememberedRow(Json::array({1}), key, 3), Json({{key, 3}}));
}

} // namespace
