/*
 * Checks how a quiz is built from a chosen paper row and then handed to the app's state. Tests
 * fill a temporary documents folder with settings and JSON tables, register papers in memory, and
 * compare what startQuiz returns, by question ids and by the changed texts. Row 0 draws on the
 * papers together, and rows from 1 name one paper. The app state lives through a whole test, so
 * the downloaded corrections that the first build reads stay in force until a test resets them.
 * Settings and the heart, note and star tables can be rewritten between two builds.
 */
#include "app/lib/quizlist/startQuiz.h"

#include "app/StoredKeys.h"
#include "app/lib/modifiedFile.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"
#include "lib/quizlist/Questions.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using app::QuizFilter;
using engine::Json;

// Shared set-up for the tests below. papers and paperLists run in parallel, so entry i of one
// describes the questions in entry i of the other, and both must grow together.
struct StartQuiz : ::testing::Test {
    // The order of these members matters: the documents folder needs the temporary folder's path,
    // and the two stores need the documents folder. C++ builds members in the order they are
    // declared, whatever a constructor says.
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keyStore{documents};
    engine::TableStore tables{documents};
    // A fixed seed makes the shuffles repeat from run to run, so a check that an order changed
    // cannot pass one day and fail the next.
    engine::Random random{7};
    std::vector<std::string> printed;
    // The callback writes into printed through this, so printed is declared first and is still
    // alive when the console is destroyed.
    engine::Console console{[this](std::string_view line) { printed.emplace_back(line); }};
    app::AppState state;
    app::PaperList papers;
    std::vector<app::QuestionList> paperLists;

    StartQuiz() {
        state.editionRecord.input_appTitle = "Veltrano";
        state.editionRecord.financialMode = true;
        state.select0 = "社會";
        state.select1 = "單選題";
        // Bank order is the starting point here. A test about shuffling one paper has to write 0
        // itself.
        keyStore.writeKey(app::keys::kSettingRandom, "1");
    }

    // Adds a paper and its questions as the next row: the first call makes row 1, at index 0. The
    // subject and type are copied from the state at this moment, so a test that needs another
    // subject must set it before calling.
    void addPaper(const std::string& year, app::QuestionList list) {
        app::PaperEntry paper;
        paper.A = year + " 年考古題";
        paper.B = state.select0;
        paper.C = state.select1;
        paper.P = "society1_" + year;
        paper.Title = year + "年 ";
        papers.push_back(paper);
        paperLists.push_back(std::move(list));
    }

    // Builds a quiz without a ready-made index of lenders. The random source is shared by
    // successive calls, so two starts of a shuffled row normally differ unless the test seeds it
    // again.
    app::QuizStart start(int row, QuizFilter filter = QuizFilter::none) {
        return app::startQuiz(
            {.row = row, .filter = filter, .visiblePapers = papers, .paperLists = paperLists}, state,
            {.documents = documents, .random = random, .console = console});
    }
};

// Questions "<prefix>1".. whose passages run in blocks of `blockSize`.
app::QuestionList passageRuns(const std::string& prefix, int count, int blockSize) {
    auto list = numberedQuestions(prefix, count);
    // Integer division forms the blocks: with prefix a and a block size of 5, i from 0 to 4 gives
    // "apassage0" and i from 5 to 9 gives "apassage1". The prefix keeps passages of different
    // papers apart.
    for (int i = 0; i < count; ++i)
        list[static_cast<std::size_t>(i)]->QQ = prefix + "passage" + std::to_string(i / blockSize);
    return list;
}

// True when each passage's questions stand together and in their order.
bool passagesStayTogether(const app::QuestionList& list) {
    // Passages whose run has ended; meeting one again means its block was split. Within a run the
    // numbers must rise by one, but a run may stop early, so a block cut by the question count
    // still passes. Needs a passage on every record and ids of one letter followed by a number, as
    // passageRuns makes them with a one-letter prefix.
    std::set<std::string, std::less<>> finished;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& passage = *list[i]->QQ;
        if (finished.contains(passage))
            return false;
        if (i + 1 < list.size() && *list[i + 1]->QQ != passage)
            finished.emplace(passage);
        if (i > 0 && *list[i - 1]->QQ == passage) {
            auto number = [](const auto& record) { return std::stoi(std::string(record->N->substr(1))); };
            if (number(list[i]) != number(list[i - 1]) + 1)
                return false;
        }
    }
    return true;
}

TEST_F(StartQuiz, OnePaperInBankOrderWithItsFigures) {
    addPaper("113", numberedQuestions("a", 3));
    addPaper("112", numberedQuestions("b", 4));
    state.gameoverStarCount.byRow = {0, 9, 2, 7};
    state.gameoverStarCountAll.byRow = {0, 35, 15, 20};
    // Row 2 is the second paper added. Its figures are the entries at index 3 of the lists above,
    // 7 and 20, so a row's figure sits at index row + 1 and index 1 belongs to row 0.
    auto quiz = start(2);
    EXPECT_EQ(idsOf(quiz.quizArray), (std::vector<std::string>{"b1", "b2", "b3", "b4"}));
    EXPECT_EQ(quiz.select2, "112年 ");
    EXPECT_EQ(quiz.gameoverStarCount, 7);
    EXPECT_EQ(quiz.gameoverStarCountAll, 20);
    EXPECT_FALSE(quiz.continueQuizMode);

    // Building a quiz only returns the figures; the chosen ones reach the state through this
    // second call.
    app::handOverQuiz(quiz, state);
    EXPECT_EQ(std::get<std::string>(state.select2), "112年 ");
    EXPECT_EQ(state.quizArray, quiz.quizArray);
    EXPECT_EQ(state.gameoverStarCount.chosen, 7);
    EXPECT_EQ(state.gameoverStarCountAll.chosen, 20);

    // The records are copies of the paper's own, which the quiz may change: the paper's may be
    // the bank kept for the run.
    EXPECT_NE(quiz.quizArray[0], paperLists[1][0]);
    EXPECT_EQ(quiz.quizArray[0]->N, paperLists[1][0]->N);
    EXPECT_EQ(quiz.quizArray[0]->rank(), 0);
    EXPECT_FALSE(paperLists[1][0]->SE) << "the quiz's ranks stay in its copies";
}

TEST_F(StartQuiz, RowNeverDrawnHandsOverTheResultsDefaults) {
    addPaper("113", numberedQuestions("a", 2));
    // No figures by row were set, so the quiz carries an empty value rather than a zero. The
    // hand-over is what turns it into 0 stars out of 100.
    auto quiz = start(1);
    EXPECT_FALSE(quiz.gameoverStarCount);
    app::handOverQuiz(quiz, state);
    EXPECT_EQ(state.gameoverStarCount.chosen, 0);
    EXPECT_EQ(state.gameoverStarCountAll.chosen, 100);
}

TEST_F(StartQuiz, LabelsByRowEditionAndSubject) {
    app::PaperEntry plain;
    plain.A = "108";
    plain.Title = "108年 ";
    // Row n reads rows[n - 1]. The first entry leaves B unset and the second holds an empty one,
    // and both must give a label without a suffix; B of "1" on row 3 gives 108年(一).
    app::PaperList rows(4, plain);
    rows[1].B = "";
    rows[2].B = "1";
    rows[3].B = "2";
    struct Case {
        const char* edition;
        bool financialMode;
        const char* subject;
        int row;
        const char* label;
    } cases[] = {
        {"Veltrano", true, "社會", 0, "隨機試題"},   {"Fandoral", false, "機車", 0, "模擬測驗"},
        {"Veltrano", true, "社會", 1, "108年 "},     {"Brantoly", false, "自訂題庫", 1, "108年 "},
        {"Brantoly", false, "英文", 1, "108年"},     {"Brantoly", false, "英文", 2, "108年"},
        {"Brantoly", false, "英文", 3, "108年(一)"}, {"Brantoly", false, "英文", 4, "108年(二)"},
    };
    // The label depends on the edition, the mode and the subject held in the state, so all three
    // are set again for each case and nothing carries over from the one before.
    for (const auto& c : cases) {
        state.editionRecord.input_appTitle = c.edition;
        state.editionRecord.financialMode = c.financialMode;
        state.select0 = c.subject;
        EXPECT_EQ(app::quizLabel(c.row, rows, state), c.label) << c.edition << ' ' << c.row;
    }
}

TEST_F(StartQuiz, RandomQuizShufflesByPassageAndStopsAtTheCount) {
    // Three papers of 40 make 120 questions, more than the default count of 80, so the size check
    // shows a real cut. 80 is also a whole number of blocks of 5.
    for (int i = 0; i < 3; ++i)
        addPaper(std::to_string(113 - i), passageRuns(std::string(1, char('a' + i)), 40, 5));
    keyStore.writeKey(app::keys::kSettingQuizNumber, "0"); // never set: 80
    auto quiz = start(0);
    EXPECT_EQ(quiz.select2, "隨機試題");
    ASSERT_EQ(quiz.quizArray.size(), 80u);
    EXPECT_TRUE(passagesStayTogether(quiz.quizArray));
    // Shuffled although the setting asks for bank order: the blocks do not come paper by paper.
    EXPECT_NE(idsOf(quiz.quizArray), idsOf(app::QuestionList(paperLists[0].begin(), paperLists[0].end())));

    keyStore.writeKey(app::keys::kSettingQuizNumber, "12");
    auto small = start(0);
    // 15 questions in blocks of 5 pass 12; the trim then cuts the last block.
    ASSERT_EQ(small.quizArray.size(), 12u);
    EXPECT_TRUE(passagesStayTogether(small.quizArray));

    // A count that is no positive number of questions reads as never set.
    for (const char* stored : {"-10", "0.5", "1e999", "-1e999", "八十"}) {
        // 0.5 is above zero but less than one question, 1e999 is beyond what a double can hold,
        // and 八十 has no digits to read. With 120 questions on offer, each must fall back to 80.
        keyStore.writeKey(app::keys::kSettingQuizNumber, stored);
        EXPECT_EQ(start(0).quizArray.size(), 80u) << stored;
    }
}

TEST_F(StartQuiz, SamePaperAndSeedShuffleAlike) {
    addPaper("113", passageRuns("a", 30, 3));
    keyStore.writeKey(app::keys::kSettingRandom, "0");
    random.seed(42);
    auto first = idsOf(start(1).quizArray);
    // The first start has moved the generator on, so it must be seeded again for the second to
    // draw the same order.
    random.seed(42);
    EXPECT_EQ(idsOf(start(1).quizArray), first);
}

// The question order reads as the settings' tick shows it: only 1 keeps the bank's order, and
// anything the settings never write counts as never set, shuffled.
TEST_F(StartQuiz, QuestionOrderKeptOnlyWhenTheKeyHoldsOne) {
    // 25 passages of 4 can be ordered in so many ways that a shuffle matching the bank's order by
    // chance is not a practical concern.
    addPaper("113", passageRuns("a", 100, 4));
    for (const char* stored : {"0", "7", "-1", "亂"}) {
        keyStore.writeKey(app::keys::kSettingRandom, stored);
        EXPECT_NE(idsOf(start(1).quizArray), idsOf(paperLists[0])) << stored;
    }
    keyStore.writeKey(app::keys::kSettingRandom, "1");
    EXPECT_EQ(idsOf(start(1).quizArray), idsOf(paperLists[0]));
}

TEST_F(StartQuiz, ShuffledPaperKeepsPassagesAndIsNeverCut) {
    addPaper("113", passageRuns("a", 100, 4));
    keyStore.writeKey(app::keys::kSettingRandom, "0");
    keyStore.writeKey(app::keys::kSettingQuizNumber, "10");
    // The stored count of 10 is ignored for a single paper: all 100 questions come back, only in
    // another order.
    auto quiz = start(1);
    EXPECT_EQ(quiz.quizArray.size(), 100u);
    EXPECT_TRUE(passagesStayTogether(quiz.quizArray));
    EXPECT_NE(idsOf(quiz.quizArray), idsOf(paperLists[0]));

    // A user bank titled like the all-papers row is shuffled and cut like it.
    papers[0].Title = "隨機試題";
    keyStore.writeKey(app::keys::kSettingRandom, "1");
    EXPECT_EQ(start(1).quizArray.size(), 10u);
}

// Works on its own copy, so the caller's list keeps the quiz order, which the check on the last
// question still needs.
std::vector<std::string> sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST_F(StartQuiz, FiltersAndHiddenQuestions) {
    addPaper("113", numberedQuestions("a", 4));
    addPaper("112", numberedQuestions("b", 4));
    // Nothing stored yet: hearts and notes find nothing.
    EXPECT_TRUE(start(0, QuizFilter::hearts).empty());
    EXPECT_TRUE(start(1, QuizFilter::notes).empty());

    // The two starts above ran without these files, so the expected results hold only if the
    // tables are read at each start. a4 is listed with 0, which counts as no heart.
    tables.writeTableFile(Json::parse(R"({"a1":1,"a3":1,"b2":1,"a4":0})"), "pastExam.json");
    // The note on a1 is the text that marks a question hidden. It leaves a1 out of the unfiltered
    // and star lists, but under hearts and notes a1 stays and moves to the end, giving a3, a1 for
    // paper 1.
    tables.writeTableFile(Json::parse(R"({"a1":"（此題已隱藏）","b3":"x"})"), "notebook.json");
    // A question without an entry counts as 0 stars. a2 with 3 therefore appears only from the
    // limit of 4, and b1 with 5 passes none of the star filters.
    tables.writeTableFile(Json::parse(R"({"a2":3,"b1":5})"), "saveProgress.json");
    struct Case {
        QuizFilter filter;
        std::vector<std::string> paper1; // in bank order
        std::vector<std::string> all;    // shuffled, so compared as a set
    } cases[] = {
        {QuizFilter::none, {"a2", "a3", "a4"}, {"a2", "a3", "a4", "b1", "b2", "b3", "b4"}},
        {QuizFilter::hearts, {"a3", "a1"}, {"a1", "a3", "b2"}},
        {QuizFilter::notes, {"a1"}, {"a1", "b3"}},
        {QuizFilter::starsUpTo0, {"a3", "a4"}, {"a3", "a4", "b2", "b3", "b4"}},
        {QuizFilter::starsUpTo2, {"a3", "a4"}, {"a3", "a4", "b2", "b3", "b4"}},
        {QuizFilter::starsUpTo4, {"a2", "a3", "a4"}, {"a2", "a3", "a4", "b2", "b3", "b4"}},
    };
    for (const auto& c : cases) {
        const auto name = static_cast<int>(c.filter);
        EXPECT_EQ(idsOf(start(1, c.filter).quizArray), c.paper1) << name;
        auto all = idsOf(start(0, c.filter).quizArray);
        EXPECT_EQ(sorted(all), c.all) << name;
        // The hidden question keeps coming last after the shuffle.
        if (c.filter == QuizFilter::hearts || c.filter == QuizFilter::notes) {
            EXPECT_EQ(all.back(), "a1") << name;
        }
    }
    // The caller's lists keep every question.
    EXPECT_EQ(paperLists[0].size(), 4u);
}

TEST_F(StartQuiz, BuiltInCorrectionsThenCleanUpThenDownloadedOnes) {
    addPaper("112", questions({
                        R"({"N":"society_112_46","QQ":"short","Q":"x^2\n","A":" A ","B":5,"R":"A"})",
                        R"({"N":"s2","QQ":"\tm^2 ","Q":"q","A":"a","R":"B"})",
                        R"({"N":"s3","Q":"q","A":"a","R":"C","SE":"1"})",
                        R"({"N":"s4","Q":"q","R":"D"})",
                    }));
    // Three kinds of entry: an object whose texts replace the question's, a plain string that is
    // ignored, and an R of "#" that removes the question. The coop key matches no question here
    // and has no effect.
    tables.writeTableFile(Json::parse(R"({"s2":{"SE":5,"A":"^3 kept"},"s3":"junk","s4":{"R":"#","Q":7},
                                          "coop":{"QQ":"not a question"}})"),
                          "downloadedQuestions.json");
    auto quiz = start(1);
    ASSERT_EQ(idsOf(quiz.quizArray), (std::vector<std::string>{"society_112_46", "s2", "s3"}));
    const auto& first = *quiz.quizArray[0];
    // The expected passage is looked up in the built-in table, so rewording it there needs no
    // change here. The entry must exist and be a string, because the pointer is dereferenced at
    // once.
    EXPECT_EQ(first.QQ, *app::modifiedFile::mainInfo()["society_112_46"]["QQ"].get_ptr<const std::string*>());
    EXPECT_EQ(first.Q, "x²\n");
    EXPECT_EQ(first.A, "A");
    EXPECT_EQ(first.toJson()["B"], "5"); // shown, and kept, as text
    const auto& second = *quiz.quizArray[1];
    // Passages keep their outer blanks and only the ^2 is turned into a raised 2, while the option
    // " A " above loses its blanks.
    EXPECT_EQ(second.QQ, "\tm² ");
    EXPECT_EQ(second.A, "^3 kept"); // downloaded texts are shown as they come
    EXPECT_EQ(second.rank(), 5);    // and a downloaded rank reorders nothing
}

TEST_F(StartQuiz, DownloadedCorrectionsAreReadOncePerRun) {
    addPaper("113", numberedQuestions("a", 2));
    EXPECT_EQ(start(1).quizArray.size(), 2u);
    tables.writeTableFile(Json::parse(R"({"a1":{"R":"#"}})"), "downloadedQuestions.json");
    // The first start remembered that there were no corrections, so a1 stays although the file now
    // marks it for removal.
    EXPECT_EQ(start(1).quizArray.size(), 2u); // the file was missing at the run's first build
    state.downloadedQuestions.reset();        // the next launch
    EXPECT_EQ(idsOf(start(1).quizArray), (std::vector<std::string>{"a2"}));

    // A file of the wrong shape counts as no corrections.
    for (const char* text : {"[1,2]", "\"#\"", "{broken"}) {
        // Written as raw text because the table writer takes parsed JSON and could not produce the
        // broken case.
        documents.write("downloadedQuestions.json", text);
        state.downloadedQuestions.reset();
        paperLists[0] = numberedQuestions("a", 2); // the paper list loads fresh records each visit
        EXPECT_EQ(start(1).quizArray.size(), 2u) << text;
    }
}

TEST_F(StartQuiz, EverythingMarkedByDownloadGivesTheEmptyResult) {
    addPaper("113", numberedQuestions("a", 2));
    // Both questions pass the hearts filter and are removed only by the downloaded corrections.
    // The result must therefore count as empty after that last step too.
    tables.writeTableFile(Json::parse(R"({"a1":1,"a2":1})"), "pastExam.json");
    tables.writeTableFile(Json::parse(R"({"a1":{"R":"#"},"a2":{"R":"#"}})"), "downloadedQuestions.json");
    EXPECT_TRUE(start(1, QuizFilter::hearts).empty());
}

TEST_F(StartQuiz, AddedExplanationsFile) {
    addPaper("113", numberedQuestions("a", 2));
    // Missing: created empty.
    start(1);
    EXPECT_EQ(tables.readTableFile("addDetailText.json"), Json::object());

    tables.writeTableFile(Json::parse(R"({"a2":{"Link":"typed"}})"), "addDetailText.json");
    EXPECT_EQ(start(1).quizArray[1]->Link, "typed");

    // What the user had under that name is kept aside, never replaced by the empty table.
    for (const char* text : {"{\"a1\":{\"Link\":", "[{\"Link\":\"x\"}]"}) {
        // Clears the copy set aside by the previous pass, so the check below can only be met by
        // this pass's own text.
        documents.remove("addDetailText.json.bad");
        documents.write("addDetailText.json", text);
        start(1);
        EXPECT_EQ(documents.read("addDetailText.json.bad"), text);
        EXPECT_EQ(tables.readTableFile("addDetailText.json"), Json::object());
    }
}

// One question of this text, with the same options and answer whatever its id; a Link when given.
std::shared_ptr<app::QuestionRecord> sameQuestion(const char* text, const char* id, const char* link) {
    Json json = {{"N", id}, {"Q", text}, {"A", "a"}, {"B", "b"}, {"C", "c"}, {"R", "A"}};
    // A null link leaves the key out altogether, which makes the question one that can borrow.
    // Building a JSON string from a null pointer would be undefined.
    if (link)
        json["Link"] = link;
    return question(json.dump().c_str());
}

TEST_F(StartQuiz, BorrowedExplanationsComeFromThePapersAsFiltered) {
    auto record = [](const char* id, const char* link) { return sameQuestion("same", id, link); };
    addPaper("113", {record("p1", "from paper 1")});
    // q2 has the same text and a Link, but without a heart it leaves the chosen paper before
    // anything is lent. p1 has no heart either and still lends, since it belongs to another paper.
    addPaper("112", {record("q1", nullptr), record("q2", "left out by the filter")});
    tables.writeTableFile(Json::parse(R"({"q1":1})"), "pastExam.json");
    auto quiz = start(2, QuizFilter::hearts);
    ASSERT_EQ(quiz.quizArray.size(), 1u);
    EXPECT_EQ(quiz.quizArray[0]->Link, "from paper 1");
    EXPECT_EQ(quiz.quizArray[0]->From, "p1");
    // One line per borrowing is printed, the borrower's id first and then the lender's.
    EXPECT_EQ(printed, (std::vector<std::string>{"q1 - p1"}));
}

// The listed questions may be the bank kept for the run: a quiz plays copies, and what it
// corrects, cleans and borrows never reaches the listed ones. An index of the lenders made when
// the papers were listed lends as one made at the start.
TEST_F(StartQuiz, AQuizChangesCopiesAndLendsAlikeThroughAGivenIndex) {
    auto record = [](const char* id, const char* link) { return sameQuestion(" same ", id, link); };
    addPaper("113", {record("p1", nullptr), record("p2", "from p2")});
    addPaper("112",
             {record("q1", nullptr), question(R"({"N":"q2","QQ":"\tm^2 ","Q":"x^2\n","A":" a ","R":"B"})")});
    tables.writeTableFile(Json::parse(R"({"p1":{"Link":"typed for p1"}})"), "addDetailText.json");
    // Has to be written before the first start of this test, because the state keeps whatever that
    // start finds.
    tables.writeTableFile(Json::parse(R"({"q2":{"A":"downloaded"}})"), "downloadedQuestions.json");
    // Takes the listed questions by value as JSON. Copying the shared pointers would not do, since
    // a changed record would then be compared with itself.
    auto snapshot = [this] {
        std::vector<Json> all;
        for (const auto& paper : paperLists)
            for (const auto& question : paper)
                all.push_back(question->toJson());
        return all;
    };
    const auto before = snapshot();
    // These point at elements of paperLists, so no paper may be added while they are in use: a
    // growing vector can move its elements.
    std::vector<const app::QuestionList*> listed;
    for (const auto& paper : paperLists)
        listed.push_back(&paper);
    const app::ExplanationIndex index(listed, app::modifiedFile::mainInfo());
    for (int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        auto made = start(row);
        auto given =
            app::startQuiz({.row = row, .visiblePapers = papers, .paperLists = paperLists, .lenders = &index},
                           state, {.documents = documents, .random = random, .console = console});
        EXPECT_EQ(snapshot(), before);
        // The all-papers row draws its order at random: compared by id.
        auto byId = [](const app::QuestionList& list) {
            std::map<std::string, Json> all;
            for (const auto& question : list)
                all[question->N.value_or("")] = question->toJson();
            return all;
        };
        EXPECT_EQ(byId(made.quizArray), byId(given.quizArray));
        // The papers hold 2 questions each, so row 0 gives 4. The size is checked besides the maps
        // because a map would hide a question that came twice.
        EXPECT_EQ(made.quizArray.size(), row == 1 ? 2u : row == 2 ? 2u : 4u);
        // Compares addresses, not contents: no played record may be the very object the paper
        // lists hold.
        for (const auto& paper : paperLists)
            for (const auto& question : paper)
                EXPECT_TRUE(std::none_of(given.quizArray.begin(), given.quizArray.end(),
                                         [&](const auto& played) { return played == question; }));
    }
    // Paper 2's q1 borrows from paper 1, whose last lender wins; p1 lends its typed explanation.
    auto quiz = start(2);
    ASSERT_EQ(idsOf(quiz.quizArray), (std::vector<std::string>{"q1", "q2"}));
    EXPECT_EQ(quiz.quizArray[0]->Link, "from p2");
    EXPECT_EQ(quiz.quizArray[0]->From, "p2");
    EXPECT_EQ(quiz.quizArray[1]->A, "downloaded");
    EXPECT_EQ(quiz.quizArray[1]->Q, "x²\n");
    // With p2 gone, p1 is the last lender left. Its own record has no Link, so the text can only
    // come from the table of added explanations. The first index was made while p2 was listed, so
    // a new one is built.
    paperLists[0].pop_back();
    std::vector<const app::QuestionList*> shorter{&paperLists[0], &paperLists[1]};
    const app::ExplanationIndex shorterIndex(shorter, app::modifiedFile::mainInfo());
    auto fromTyped = app::startQuiz(
        {.row = 2, .visiblePapers = papers, .paperLists = paperLists, .lenders = &shorterIndex}, state,
        {.documents = documents, .random = random, .console = console});
    EXPECT_EQ(fromTyped.quizArray[0]->Link, "typed for p1");
    EXPECT_EQ(fromTyped.quizArray[0]->From, "p1");
}

TEST_F(StartQuiz, CustomBanksDropQuestionsWithEmptyParts) {
    // Set before the paper is added, which copies the subject. c2 lacks option D altogether and
    // stays, while c1 has an empty D and c3 an empty answer, and both are dropped.
    state.select0 = "自訂題庫";
    addPaper("mine", questions({
                         R"({"N":"c1","Q":"q","A":"a","B":"b","C":"c","D":"","R":"A"})",
                         R"({"N":"c2","Q":"q","A":"a","B":"b","C":"c","R":"A"})",
                         R"({"N":"c3","Q":"q","A":"a","B":"b","C":"c","D":"d","R":""})",
                         R"({"N":"c4","Q":"q","A":" ","B":"b","C":"c","D":"d","R":"B"})",
                     }));
    // An option of one space is cleaned to nothing first.
    EXPECT_EQ(idsOf(start(1).quizArray), (std::vector<std::string>{"c2"}));
}

TEST_F(StartQuiz, MockTestDrawsTenOfEachPaper) {
    state.editionRecord.input_appTitle = "Fandoral";
    state.editionRecord.financialMode = false;
    keyStore.writeKey(app::keys::kSettingQuizNumber, "10");
    addPaper("1", numberedQuestions("a", 7));
    addPaper("2", numberedQuestions("b", 25));
    auto quiz = start(0);
    EXPECT_EQ(quiz.select2, "模擬測驗");
    auto ids = idsOf(quiz.quizArray);
    // All 7 questions of the small paper and 10 of the 25 in the other make 17. The set check
    // below shows that none was drawn twice.
    ASSERT_EQ(ids.size(), 17u); // the count never limits a mock test
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](const auto& id) { return id[0] == 'a'; }), 7);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 17u);
}

TEST_F(StartQuiz, OtherEditionsPutMultipleAnswersLastWithinARank) {
    state.editionRecord.input_appTitle = "Brantoly";
    auto paper = questions({
        R"({"N":"m1","Q":"q","R":"AB"})",
        R"({"N":"s1","Q":"q","R":"A"})",
        R"({"N":"m2","Q":"q","R":"CD"})",
        R"({"N":"w1","Q":"q"})",
        R"({"N":"r1","Q":"q","R":"ABC","SE":"0"})",
        R"({"N":"late","Q":"q","R":"A","SE":2})",
    });
    addPaper("1", paper);
    // Rank comes first: late has a single answer but rank 2, so it closes the list. Within rank 0,
    // s1 and w1, which has no answer, precede m1, m2 and r1, and each group keeps the bank's
    // order. An SE of "0" ranks like a missing one.
    EXPECT_EQ(idsOf(start(1).quizArray), (std::vector<std::string>{"s1", "w1", "m1", "m2", "r1", "late"}));
    tables.writeTableFile(Json::parse(R"({"m1":1,"s1":1,"m2":1})"), "pastExam.json");
    // Under the hearts filter the multiple answers are not moved: m1 stays ahead of s1, as in the
    // bank.
    EXPECT_EQ(idsOf(start(1, QuizFilter::hearts).quizArray), (std::vector<std::string>{"m1", "s1", "m2"}));
    // This edition keeps the bank's order.
    state.editionRecord.input_appTitle = "Veltrano";
    EXPECT_EQ(idsOf(start(1).quizArray), (std::vector<std::string>{"m1", "s1", "m2", "w1", "r1", "late"}));
}

// Covers row 0 with no papers at all, then a row past the only paper and a negative one. Each must
// return the empty result rather than index outside the lists.
TEST_F(StartQuiz, RowsThatNameNoPaperGiveNothing) {
    EXPECT_TRUE(start(0).empty());
    addPaper("113", numberedQuestions("a", 2));
    EXPECT_TRUE(start(2).empty());
    EXPECT_TRUE(start(-1).empty());
}

} // namespace
