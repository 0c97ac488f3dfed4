/*
 * Tests how a chosen row of the paper list becomes a quiz. startQuiz takes the row, a filter and
 * the question lists, reads settings and marks from files, and returns the questions with their
 * label and star figures; handOverQuiz then puts that result into the app state. Row 0 draws from
 * all papers, and a higher row n means the paper at index n - 1. The tests fill the papers through
 * the fixture, write the settings they need, and compare question ids, since the order may be
 * random.
 */
#include "app/quizlist/startQuiz.h"

#include "app/StoredKeys.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"
#include "quizlist/Questions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using app::QuizFilter;
using engine::Json;

// The members depend on those above them: documents needs the folder's path, and both stores need
// documents. Keep this order, since members are built in the order of declaration and destroyed in
// reverse.
struct StartQuiz : ::testing::Test {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keyStore{documents};
    engine::TableStore tables{documents};
    engine::Random random{7};
    std::vector<std::string> printed;
    engine::Console console{[this](std::string_view line) { printed.emplace_back(line); }};
    app::AppState state;
    app::PaperList papers;
    std::vector<app::QuestionList> paperLists;

    StartQuiz() {
        state.editionRecord.input_appTitle = "Veltrano";
        state.editionRecord.financialMode = true;
        state.select0 = "社會";
        state.select1 = "單選題";
        // "1" asks for bank order and "0" for a shuffle. The tests start from bank order, so that
        // the expected ids can be written down.
        keyStore.writeKey(app::keys::kSettingRandom, "1");
    }

    // papers and paperLists must grow together, because a row picks its entry and its questions by
    // the same index.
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

    app::QuizStart start(int row, QuizFilter filter = QuizFilter::none) {
        return app::startQuiz(
            {.row = row, .filter = filter, .visiblePapers = papers, .paperLists = paperLists}, state,
            {.documents = documents, .random = random, .console = console});
    }
};

// Questions "<prefix>1".. whose passages run in blocks of `blockSize`.
app::QuestionList passageRuns(const std::string& prefix, int count, int blockSize) {
    auto list = numberedQuestions(prefix, count);
    // Whole-number division makes the blocks: with a size of 5, questions 0 to 4 get passage 0 and
    // 5 to 9 get passage 1. The prefix keeps passages of different papers apart.
    for (int i = 0; i < count; ++i)
        list[static_cast<std::size_t>(i)]->QQ = prefix + "passage" + std::to_string(i / blockSize);
    return list;
}

// True when each passage's questions stand together and in their order.
bool passagesStayTogether(const app::QuestionList& list) {
    // Holds passages whose run has ended. Meeting one of them again means its questions were
    // split.
    std::set<std::string> finished;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& passage = *list[i]->QQ;
        if (finished.contains(passage))
            return false;
        if (i + 1 < list.size() && *list[i + 1]->QQ != passage)
            finished.insert(passage);
        if (i > 0 && *list[i - 1]->QQ == passage) {
            // The first character of the id is skipped, so the prefix must be a single letter.
            // Neighbours must count up by one: a4 after a3 passes, a5 after a3 does not. A block
            // trimmed at the end of the list still passes.
            auto number = [](const auto& record) { return std::stoi(record->N->substr(1)); };
            if (number(list[i]) != number(list[i - 1]) + 1)
                return false;
        }
    }
    return true;
}

TEST_F(StartQuiz, OnePaperInBankOrderWithItsFigures) {
    addPaper("113", numberedQuestions("a", 3));
    addPaper("112", numberedQuestions("b", 4));
    // A row's figures sit one place after its number: row 2 reads index 3, giving 7 and 20. Index
    // 2 would give 2 and 15.
    state.gameoverStarCount.byRow = {0, 9, 2, 7};
    state.gameoverStarCountAll.byRow = {0, 35, 15, 20};
    auto quiz = start(2);
    EXPECT_EQ(idsOf(quiz.quizArray), (std::vector<std::string>{"b1", "b2", "b3", "b4"}));
    EXPECT_EQ(quiz.select2, "112年 ");
    EXPECT_EQ(quiz.gameoverStarCount, 7);
    EXPECT_EQ(quiz.gameoverStarCountAll, 20);
    EXPECT_FALSE(quiz.continueQuizMode);

    app::handOverQuiz(quiz, state);
    EXPECT_EQ(std::get<std::string>(state.select2), "112年 ");
    EXPECT_EQ(state.quizArray, quiz.quizArray);
    EXPECT_EQ(state.gameoverStarCount.chosen, 7);
    EXPECT_EQ(state.gameoverStarCountAll.chosen, 20);

    // The records are the paper's own, not copies.
    EXPECT_EQ(quiz.quizArray[0], paperLists[1][0]);
}

TEST_F(StartQuiz, RowNeverDrawnHandsOverTheResultsDefaults) {
    addPaper("113", numberedQuestions("a", 2));
    auto quiz = start(1);
    // byRow is empty here, so the quiz carries no figure at all. Only the handover fills in 0 and
    // 100.
    EXPECT_FALSE(quiz.gameoverStarCount);
    app::handOverQuiz(quiz, state);
    EXPECT_EQ(state.gameoverStarCount.chosen, 0);
    EXPECT_EQ(state.gameoverStarCountAll.chosen, 100);
}

TEST_F(StartQuiz, LabelsByRowEditionAndSubject) {
    app::PaperEntry plain;
    plain.A = "108";
    plain.Title = "108年 ";
    // Four copies with the same title differ only in B, so a difference between rows 1 to 4 of one
    // subject comes from B. Row 3 reads rows[2], whose "1" gives the ending (一).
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
    for (const auto& c : cases) {
        state.editionRecord.input_appTitle = c.edition;
        state.editionRecord.financialMode = c.financialMode;
        state.select0 = c.subject;
        EXPECT_EQ(app::quizLabel(c.row, rows, state), c.label) << c.edition << ' ' << c.row;
    }
}

TEST_F(StartQuiz, RandomQuizShufflesByPassageAndStopsAtTheCount) {
    // Three papers of 40 questions in blocks of 5 give 120 questions, more than either count asked
    // for below. 80 is exactly 16 blocks, so that quiz needs no trim.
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
}

TEST_F(StartQuiz, SamePaperAndSeedShuffleAlike) {
    addPaper("113", passageRuns("a", 30, 3));
    keyStore.writeKey(app::keys::kSettingRandom, "0");
    // Both starts draw from the same generator, which moves on with use, so it is seeded again
    // before the second.
    random.seed(42);
    auto first = idsOf(start(1).quizArray);
    random.seed(42);
    EXPECT_EQ(idsOf(start(1).quizArray), first);
}

TEST_F(StartQuiz, ShuffledPaperKeepsPassagesAndIsNeverCut) {
    // The count of 10 is for the quiz over all papers. A single paper keeps its 100 questions even
    // when shuffled.
    addPaper("113", passageRuns("a", 100, 4));
    keyStore.writeKey(app::keys::kSettingRandom, "0");
    keyStore.writeKey(app::keys::kSettingQuizNumber, "10");
    auto quiz = start(1);
    EXPECT_EQ(quiz.quizArray.size(), 100u);
    EXPECT_TRUE(passagesStayTogether(quiz.quizArray));
    EXPECT_NE(idsOf(quiz.quizArray), idsOf(paperLists[0]));

    // A user bank titled like the all-papers row is shuffled and cut like it.
    papers[0].Title = "隨機試題";
    // Bank order is set, yet 10 questions come out: the title decides here, not the row number.
    keyStore.writeKey(app::keys::kSettingRandom, "1");
    EXPECT_EQ(start(1).quizArray.size(), 10u);
}

// Takes its list by value, so the caller still has the shuffled order and can look at its last id.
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

    // A stored 0 is no heart, so a4 is not among the hearts.
    tables.writeTableFile(Json::parse(R"({"a1":1,"a3":1,"b2":1,"a4":0})"), "pastExam.json");
    // The note on a1 hides that question: it is missing without a filter and from the star
    // filters. Hearts and notes still bring it, placed last, hence {a3, a1} in bank order.
    tables.writeTableFile(Json::parse(R"({"a1":"（此題已隱藏）","b3":"x"})"), "notebook.json");
    // Questions without an entry count as zero stars. No question has 1 or 2, so the limits 0 and
    // 2 give the same list; limit 4 adds a2 with 3, and b1 with 5 stays out.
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
        // The number stands for the filter in failure messages.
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

TEST_F(StartQuiz, RowsThatNameNoPaperGiveNothing) {
    // Row 0 is valid but has no papers to draw from. With one paper, row 2 lies past the end and
    // -1 before the start; both give an empty quiz, not an error.
    EXPECT_TRUE(start(0).empty());
    addPaper("113", numberedQuestions("a", 2));
    EXPECT_TRUE(start(2).empty());
    EXPECT_TRUE(start(-1).empty());
}

} // namespace
