/*
 * Runs the paper list of a subject's bank on a scripted host, from the stored tables to the rows
 * drawn and the quiz a row starts. Tests write papers, stars, hearts, notes and the remembered row
 * before open(), because the list reads them as it is built and writes some of them back. Row 1
 * stands for all papers and the papers follow from row 2, while stored row numbers count from 0.
 * To see changed tables in one test, the scene is removed and opened again. Several tests go on
 * into the quiz to check that both scenes read a stored value as intended.
 */
#include "PapersRig.h"
#include "app/StoredKeys.h"
#include "app/lib/quizlist/startQuiz.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Json;
using testing::ElementsAre;

// Keeps the left-to-right order of the row, which the expectations below depend on.
std::vector<std::string> textsOf(const std::vector<testhost::FoundObject>& found) {
    std::vector<std::string> texts;
    for (const auto& f : found)
        texts.push_back(f.text);
    return texts;
}

class PaperList : public testing::Test, public PapersRig {};

TEST_F(PaperList, ListsTheAllPapersRowThenEachYearNewestFirst) {
    // The three numbers are the question counts of the papers for 113, 112 and 111. With the
    // all-papers row that makes four rows, so row 5 must be empty.
    threePapers(3, 2, 2);
    open();
    EXPECT_EQ(driver.currentScene(), "level1");
    EXPECT_EQ(textsInRow(1).front().text, "隨機試題");
    EXPECT_EQ(textsInRow(2).front().text, "113 年考古題");
    EXPECT_EQ(textsInRow(3).front().text, "112 年考古題");
    EXPECT_EQ(textsInRow(4).front().text, "111 年考古題");
    EXPECT_TRUE(textsInRow(5).empty());
    EXPECT_FALSE(driver.topmostVisibleText("單選題") == std::nullopt) << "the bank is the title";
    EXPECT_EQ(state.previousPage, "level0");
    EXPECT_EQ(keyFile(app::keys::kSettingSelectRangeNum), "5") << "an unset year count is repaired";
}

TEST_F(PaperList, RowsShowHeartsNotesAndStarsOfTheirListedQuestions) {
    texts["chinese_113.json"] = Json::array({question(113, 1), question(113, 2), question(113, 3)}).dump();
    texts["chinese_112.json"] = Json::array({question(112, 1), question(112, 2, "承上題，q")}).dump();
    texts["chinese_earlier.json"] = Json::array({question(111, 1), question(111, 2)}).dump();
    // Two of these hearts must not count: cn_112_2 belongs to a continued question and cn_111_2
    // holds 0. That leaves the two of paper 113.
    writeTable(app::keys::kPastExamFile,
               {{"cn_113_1", 1}, {"cn_113_2", 1}, {"cn_112_2", 1}, {"cn_111_2", 0}});
    // The text that marks a question as hidden still counts as a note, which gives paper 111 its
    // x1. The note on the continued question does not count.
    writeTable(app::keys::kNotebookFile,
               {{"cn_113_1", "note"}, {"cn_111_1", "（此題已隱藏）"}, {"cn_112_2", "x"}});
    // Every listed question is worth up to 5 stars. Paper 113 has 8 of 15, or 53%; paper 112 has 4
    // of 5, or 80%, since its continued question is left out of both numbers.
    writeTable(app::keys::kSaveProgressFile,
               {{"cn_113_1", 5}, {"cn_113_2", 3}, {"cn_112_1", 4}, {"cn_112_2", 5}});
    open();

    // Left to right: label, notes, hearts, stars. Hearts stand at 260, notes at 220 beside them
    // or at 260 alone.
    struct Row {
        int row;
        std::vector<std::string> texts;
        std::vector<double> figureXs; // of the texts between the label and the percentage
    };
    const Row rows[] = {
        {1, {"隨機試題", "x2", "x2", "40%"}, {220, 260}}, // 12 of 30 stars
        {2, {"113 年考古題", "x1", "x2", "53%"}, {220, 260}},
        {3, {"112 年考古題", "80%"}, {}}, // the continued question counts for nothing
        {4, {"111 年考古題", "x1", "0%"}, {260}},
    };
    for (const auto& r : rows) {
        auto found = textsInRow(r.row);
        ASSERT_EQ(textsOf(found), r.texts) << "row " << r.row;
        // The label is text 0, so figure i is text i + 1. The percentage comes last and its place
        // is not checked here.
        for (std::size_t i = 0; i < r.figureXs.size(); ++i)
            EXPECT_NEAR(found[i + 1].x, r.figureXs[i], 0.01) << "row " << r.row;
    }
    // The entry of the continued question is kept as well, although it adds nothing to a row.
    EXPECT_EQ(table(app::keys::kSaveProgressFile)->size(), 4u) << "the stars are written back as read";
}

TEST_F(PaperList, WritesTheBanksStarRecordAsTheFirstRowIsDrawn) {
    // Paper 113 has two questions, 112 has one and 111 none, so the record must name only the
    // first two.
    threePapers(2, 1, 0);
    writeTable(app::keys::kSaveProgressFile, {{"cn_113_1", 5}, {"cn_113_2", 2}, {"cn_112_1", 1}});
    // This older record names a paper that is not listed. The new record replaces it whole, so
    // none of its keys may remain.
    writeTable("cn1_starCount.json",
               {{"starCount", 99}, {"starCountcn1_100", 7}, {"allStarCountcn1_100", 10}});
    open();
    // 5 + 2 gives 7 of 10 for paper 113 and 1 of 5 for paper 112, together 8 of 15.
    EXPECT_EQ(*table("cn1_starCount.json"), Json({{"starCount", 8},
                                                  {"allStarCount", 15},
                                                  {"starCountcn1_113", 7},
                                                  {"allStarCountcn1_113", 10},
                                                  {"starCountcn1_112", 1},
                                                  {"allStarCountcn1_112", 5}}));
    EXPECT_FALSE(documents.exists("cn2_starCount.json"));
}

TEST_F(PaperList, ABankWithoutPapersShowsTheAllPapersRowAloneAndZeroStars) {
    // No bank text was set, so there is no question to count, and the percentage must come out as
    // 0% although the maximum is 0.
    open();
    EXPECT_THAT(textsOf(textsInRow(1)), ElementsAre("隨機試題", "0%"));
    EXPECT_TRUE(textsInRow(2).empty());
    EXPECT_EQ(*table("cn1_starCount.json"), Json({{"starCount", 0}, {"allStarCount", 0}}));
    EXPECT_EQ(*table(app::keys::kSaveProgressFile), Json::object()) << "a missing star table is started";
}

TEST_F(PaperList, ADamagedStarTableIsLeftAsItWas) {
    threePapers(2, 0, 0);
    // Written as raw text because the JSON is cut off. Rewriting the table after a failed read
    // would wipe what is left of the user's stars, so the text must stay as it is.
    documents.write(app::keys::kSaveProgressFile, "{\"cn_113_1\": 5,");
    open();
    EXPECT_EQ(documents.read(app::keys::kSaveProgressFile), "{\"cn_113_1\": 5,");
    EXPECT_THAT(textsOf(textsInRow(2)), ElementsAre("113 年考古題", "0%"));
}

// The coloured stars of the quiz header's star row.
int heldStars(const app::ViewState& shown) {
    int held = 0;
    for (std::size_t i = 0; i < shown.lastStarRow.numChildren(); ++i)
        if (shown.lastStarRow.child(i).state().effect != engine::FillEffect::grayscale)
            ++held;
    return held;
}

// One question, cn_113_1, with the stored value under it; its paper row is row 2.
struct OneQuestionRig : PapersRig {
    // The value is stored as given, whatever its JSON type, and before open(), so the list meets
    // it while drawing its rows.
    explicit OneQuestionRig(std::string_view table, const Json& stored) {
        engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
        texts["chinese_113.json"] = Json::array({question(113, 1)}).dump();
        writeTable(table, {{"cn_113_1", stored}});
        open();
    }
    // Whether the paper's quiz under the filter, as a popup of the list starts it, plays the question.
    bool plays(app::QuizFilter filter) {
        // The record is made by hand under the key of the stored value, so startQuiz has to look
        // that value up in the documents. Question text and answer are filled in, so that only the
        // filter can turn it away.
        auto record = std::make_shared<app::QuestionRecord>();
        record->N = "cn_113_1";
        record->Q = "q";
        record->R = "A";
        // Number 1 in the choice below is the first paper; 0 would be the all-papers row. The
        // app:: is needed because the fixture in this file is also called PaperList.
        const app::PaperList papers{app::PaperEntry{.A = "113 年考古題", .P = "cn1_113", .Title = "113年 "}};
        const std::vector<app::QuestionList> lists{{record}};
        const app::QuizChoice choice{1, filter, papers, lists};
        return !app::startQuiz(choice, state, {documents, engine.runtime.random(), engine.runtime.console()})
                    .empty();
    }
    // Into the quiz of the paper, whose header shows its first question.
    void enterQuiz() {
        ASSERT_TRUE(driver.tap("113 年考古題"));
        driver.runUntilIdle();
        ASSERT_EQ(driver.currentScene(), "quiz");
    }
};

TEST(PaperListAndQuiz, AStoredStarValueReadsTheSameOnTheRowInTheStarQuizzesAndInTheQuiz) {
    struct Case {
        Json stored;
        int stars;
    };
    // Numbers and numeric strings are read alike, spaces around them included. Fractions are cut,
    // so 2.7 gives 2; 99 is held to 5 and negative values to 0. A string too large for a number
    // gives 0, not 5, and so does any other JSON type.
    const Case cases[] = {
        {3, 3},
        {"3", 3},
        {" 4 ", 4},
        {2.7, 2},
        {5, 5},
        {99, 5},
        {-2, 0},
        {0, 0},
        {"-1", 0},
        {"1e999", 0},
        {"many", 0},
        {true, 0},
        {nullptr, 0},
        {Json::array({3}), 0},
        {Json{{"stars", 3}}, 0},
    };
    for (const auto& c : cases) {
        OneQuestionRig rig(app::keys::kSaveProgressFile, c.stored);
        // The only question is worth 5 stars, so each star is 20%: a stored 3 shows 60%. Both rows
        // show the same, since all papers are just this one.
        const std::string percent = std::to_string(c.stars * 20) + "%";
        EXPECT_TRUE(rig.textInRow(1, percent)) << c.stored.dump();
        EXPECT_TRUE(rig.textInRow(2, percent)) << c.stored.dump();
        // The three filters overlap: a stored 2.7 reads as 2 and plays under the second and third
        // but not the first, while 5 plays under none.
        EXPECT_EQ(rig.plays(app::QuizFilter::starsUpTo0), c.stars == 0) << c.stored.dump();
        EXPECT_EQ(rig.plays(app::QuizFilter::starsUpTo2), c.stars <= 2) << c.stored.dump();
        EXPECT_EQ(rig.plays(app::QuizFilter::starsUpTo4), c.stars <= 4) << c.stored.dump();
        // Comes last because it leaves the list, after which the rows could no longer be read.
        rig.enterQuiz();
        EXPECT_EQ(heldStars(rig.context.viewState), c.stars) << c.stored.dump();
    }
}

TEST(PaperListAndQuiz, TheRowCountsHeartsOfOneWhileTheQuizShowsAnyEntry) {
    struct Case {
        Json stored;
        bool counted; // on the paper row and by the hearts quiz
    };
    // Only 1, as a number or as text, counts as a heart on the row and for the hearts quiz. The
    // value true does not count as 1.
    const Case cases[] = {{1, true}, {"1", true}, {2, false}, {0, false}, {true, false}, {"x", false}};
    for (const auto& c : cases) {
        OneQuestionRig rig(app::keys::kPastExamFile, c.stored);
        EXPECT_EQ(rig.textInRow(2, "x1").has_value(), c.counted) << c.stored.dump();
        EXPECT_EQ(rig.plays(app::QuizFilter::hearts), c.counted) << c.stored.dump();
        rig.enterQuiz();
        // The quiz header asks only whether there is an entry, so even a stored 0 shows the filled
        // heart.
        EXPECT_EQ(rig.context.viewState.lastHeart.filled.alpha(), 1) << c.stored.dump();
    }
}

TEST_F(PaperList, HoldingTheStarFigureShowsStarsOverTheirMaximum) {
    texts["chinese_113.json"] = Json::array().dump();
    Json paper = Json::array();
    Json stars = Json::object();
    for (int i = 1; i <= 12; ++i) {
        paper.push_back(question(113, i));
        // Seven questions with 5 stars make 35, and the 2 of question 8 below bring it to 37. The
        // other four have no entry but still add to the maximum of 60.
        if (i <= 7)
            stars["cn_113_" + std::to_string(i)] = 5;
    }
    stars["cn_113_8"] = 2; // 37 of 60
    texts["chinese_113.json"] = paper.dump();
    writeTable(app::keys::kSaveProgressFile, stars);
    open();
    // 37 of 60 is 61.67%, and the row shows 61%, so the percentage is cut and not rounded.
    auto percent = textInRow(2, "61%");
    ASSERT_TRUE(percent);
    EXPECT_FALSE(driver.topmostVisibleText("37/60"));

    auto& touch = engine.runtime.touch();
    // The touch is posted in two halves so that the state in between can be checked. Both carry
    // the id 7, which makes them one touch.
    touch.post(engine::TouchPhase::began, 296, rowCentre(2), 7);
    driver.runUntilIdle();
    auto detail = driver.topmostVisibleText("37/60");
    ASSERT_TRUE(detail);
    // The second row begins one row height below the top of the list, so 1.75 is three quarters of
    // the way down it, under the raised percentage.
    EXPECT_NEAR(detail->y, kListTop + kRowHeight * 1.75, 0.5);
    EXPECT_LT(textInRow(2, "61%")->y, percent->y) << "the percentage moves up";
    touch.post(engine::TouchPhase::ended, 296, rowCentre(2), 7);
    driver.runUntilIdle();
    EXPECT_FALSE(driver.topmostVisibleText("37/60"));
    // Letting go must bring the percentage back to its starting height, not just hide the detail.
    EXPECT_NEAR(textInRow(2, "61%")->y, percent->y, 0.01);
    EXPECT_EQ(driver.currentScene(), "level1") << "the figure does not start the row's quiz";
}

// The stored icon choice is read into the icons there are; any other stored number, however
// large, gives the first icon.
TEST(PaperListStarIcon, RowsShowTheChosenStarIconOrTheFirstForNumbersOutOfRange) {
    // Choices run from 0 to 30, and choice k uses the file numbered 2k + 1: 3 gives star7, 2.7 is
    // cut to 2 and gives star5, 30 gives star61. From 31 on, below 0 or for text, it is star1.
    const struct {
        const char* starType;
        const char* file;
    } cases[] = {
        {"0", "images/star1.png"},    {"3", "images/star7.png"},     {"2.7", "images/star5.png"},
        {"30", "images/star61.png"},  {"31", "images/star1.png"},    {"-1", "images/star1.png"},
        {"1e10", "images/star1.png"}, {"-1e10", "images/star1.png"}, {"1e308", "images/star1.png"},
        {"國文", "images/star1.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starType);
        PapersRig rig;
        rig.engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
        rig.threePapers(1, 0, 0);
        rig.keys.writeKey(app::keys::kStarType, c.starType);
        rig.open();
        // The all-papers row and the paper row must both use the chosen icon.
        for (int row : {1, 2})
            EXPECT_THAT(rig.picturesInRow(row), testing::Contains(c.file)) << "row " << row;
    }
}

// A key given twice counts with its last value everywhere: in the paper list's figures, in what
// it writes back and in the quiz's stars.
TEST_F(PaperList, AStarTableWithAKeyGivenTwiceReadsTheSameInTheListAndInTheQuiz) {
    engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
    threePapers(1, 0, 0);
    // Kept as raw text because a Json object holds a key only once and could not express this
    // table.
    const std::string twice = R"({"cn_113_1":1,"cn_113_1":4})";
    ASSERT_TRUE(documents.write(app::keys::kSaveProgressFile, twice));
    open();
    EXPECT_TRUE(textInRow(2, "80%"));
    EXPECT_EQ(*table(app::keys::kSaveProgressFile), (Json{{"cn_113_1", 4}}));

    // Opening the list has already rewritten the table with the single value 4. The doubled key is
    // put back so that the quiz has to deal with it as well.
    ASSERT_TRUE(documents.write(app::keys::kSaveProgressFile, twice));
    ASSERT_TRUE(driver.tap("113 年考古題"));
    driver.runUntilIdle();
    ASSERT_EQ(driver.currentScene(), "quiz");
    // The figure handed to the quiz and the stars drawn in its header are checked apart, since
    // either could take the first value, 1.
    EXPECT_EQ(state.gameoverStarCount.chosen, 4);
    int held = 0;
    for (std::size_t i = 0; i < context.viewState.lastStarRow.numChildren(); ++i)
        held +=
            context.viewState.lastStarRow.child(i).state().effect == engine::FillEffect::grayscale ? 0 : 1;
    EXPECT_EQ(held, 4);
}

TEST_F(PaperList, TappingAPaperStartsItsQuizAndRemembersTheRow) {
    threePapers(3, 2, 2);
    writeTable(app::keys::kSaveProgressFile, {{"cn_112_1", 4}});
    // An entry of another bank is there beforehand to show that remembering a row adds to the
    // table and does not replace it.
    writeTable(app::keys::kSelect2File, {{"英文詞彙題", 5}});
    open();
    ASSERT_TRUE(driver.tap("112 年考古題"));
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "quiz");
    EXPECT_EQ(state.quizArray.size(), 2u);
    EXPECT_EQ(std::get<std::string>(state.select2), "112年 ");
    // Paper 112 stands in row 3, which is number 2 when counted from the all-papers row as 0.
    EXPECT_EQ(state.select222, 2);
    EXPECT_EQ(state.gameoverStarCount.chosen, 4);
    // Two questions at 5 stars each make the maximum of 10; the one stored value makes the 4
    // above.
    EXPECT_EQ(state.gameoverStarCountAll.chosen, 10);
    EXPECT_FALSE(state.continueQuizMode);
    // The key joins subject and bank, so every bank remembers its own row.
    EXPECT_EQ(*table(app::keys::kSelect2File), Json({{"英文詞彙題", 5}, {"國文單選題", 2}}));
}

TEST_F(PaperList, TheRandomRowQuizzesAllPapers) {
    threePapers(3, 2, 2);
    open();
    ASSERT_TRUE(driver.tap("隨機試題"));
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "quiz");
    // The quiz takes the questions of all three papers: 3 + 2 + 2.
    EXPECT_EQ(state.quizArray.size(), 7u);
    EXPECT_EQ(std::get<std::string>(state.select2), "隨機試題");
}

TEST_F(PaperList, APaperWithNothingToPlayAlertsAndReloads) {
    threePapers(1, 1, 0);
    // A note with this text hides its question. It is the only one of paper 113, so that paper
    // still has a row but nothing to play.
    writeTable(app::keys::kNotebookFile, {{"cn_113_1", "（此題已隱藏）"}});
    open();
    ASSERT_TRUE(driver.tap("113 年考古題"));
    driver.runUntilIdle();
    auto alerts = driver.alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "提示");
    EXPECT_EQ(alerts[0].message, "沒有題目可以測驗");
    EXPECT_EQ(driver.currentScene(), "level1");
    // The reload must end with just the list, with no quiz scene left behind.
    EXPECT_EQ(driver.existingScenes(), std::vector<std::string>{"level1"});
    EXPECT_TRUE(driver.answerAlert("YES"));
    ASSERT_TRUE(driver.tap("112 年考古題")) << "the rebuilt list still plays";
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "quiz");
}

TEST_F(PaperList, TheFandoralMockTestAsksWithItsMakeUpFirst) {
    // The edition title is set before the list is opened, because it decides that the mock test
    // row appears and asks first.
    state.editionRecord.input_appTitle = "Fandoral";
    // The ideographic space, as wide as a Chinese character, indents each line of the message.
    const std::string pad = "\u3000";
    struct Case {
        std::string bank, makeUp;
    };
    // Five groups of 10 make 50 questions. The second bank lacks the last group, so its total is
    // 40 and an empty line stands in that place.
    const Case cases[] = {
        {"機車", pad + "法規是非題 10 題\n" + pad + "法規選擇題 10 題\n" + pad + "標誌是非題 10 題\n" + pad +
                     "標誌選擇題 10 題\n" + pad + "情境選擇題 10 題\n" + pad + "共 50 題"},
        {"汽車", pad + "法規是非題 10 題\n" + pad + "法規選擇題 10 題\n" + pad + "標誌是非題 10 題\n" + pad +
                     "標誌選擇題 10 題\n\n" + pad + "共 40 題"},
    };
    for (const auto& c : cases) {
        state.select1 = c.bank;
        // The bank changes from case to case, so the old scene is removed to have the list built
        // for the new one.
        engine.runtime.scenes().removeScene("level1");
        open();
        ASSERT_TRUE(driver.tap("模擬測驗")) << c.bank;
        driver.runUntilIdle();
        auto alerts = driver.alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "模擬測驗");
        EXPECT_EQ(alerts[0].message, c.makeUp);
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"NO", "YES"}));
        ASSERT_TRUE(driver.answerAlert("NO"));
        driver.runUntilIdle();
        EXPECT_TRUE(driver.alerts().empty()) << "NO starts nothing";
        EXPECT_EQ(driver.currentScene(), "level1");
    }
    // This edition has no papers of its own, so YES finds nothing to play.
    ASSERT_TRUE(driver.tap("模擬測驗"));
    // Runs on the list left by the last case, where NO has closed the first question without
    // changing anything.
    driver.runUntilIdle();
    ASSERT_TRUE(driver.answerAlert("YES"));
    driver.runUntilIdle();
    ASSERT_EQ(driver.alerts().size(), 1u);
    EXPECT_EQ(driver.alerts()[0].message, "沒有題目可以測驗");
}

TEST_F(PaperList, HighlightsAndScrollsToTheRememberedRow) {
    texts["chinese_113.json"] = Json::array({question(113, 1)}).dump();
    texts["chinese_112.json"] = Json::array({question(112, 1)}).dump();
    // Twelve years from 111 down to 100 join 113 and 112, which with the all-papers row gives 15
    // rows, more than fit on the screen.
    Json earlier = Json::array();
    for (int year = 111; year >= 100; --year)
        earlier.push_back(question(year, 1));
    texts["chinese_earlier.json"] = earlier.dump(); // 14 papers: row k shows year 115 − k
    struct Case {
        Json remembered;
        std::optional<int> highlighted;
        int topRow;
    };
    // The remembered number counts from 0, so its row is one higher. The list scrolls to leave two
    // rows above that row: 9 is row 10 with row 8 on top. Rows 1 to 3 need no scrolling. Number 15
    // would be row 16, which does not exist, so nothing is highlighted and the list stays at the
    // top.
    const Case cases[] = {
        {Json(), 1, 1}, {0, 1, 1}, {2, 3, 1}, {3, 4, 2}, {9, 10, 8}, {14, 15, 13}, {15, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        if (c.remembered.is_null())
            documents.remove(app::keys::kSelect2File);
        else
            writeTable(app::keys::kSelect2File, {{"國文單選題", c.remembered}});
        engine.runtime.scenes().removeScene("level1");
        open();
        driver.advance(20);
        auto top = textsInRow(1);
        ASSERT_FALSE(top.empty()) << c.remembered;
        // Reading the first visible row shows how far the list has scrolled: with row 8 on top it
        // must be the paper of 107.
        EXPECT_EQ(top.front().text, c.topRow == 1 ? "隨機試題" : std::to_string(115 - c.topRow) + " 年考古題")
            << c.remembered;
        std::vector<int> expected;
        // Highlights are read by place on the screen, so row 10 under top row 8 is expected in
        // slot 3.
        if (c.highlighted)
            expected.push_back(*c.highlighted - c.topRow + 1);
        EXPECT_EQ(highlightedSlots(), expected) << c.remembered;
    }
}

TEST_F(PaperList, TheRowTappedIsHighlightedOnTheNextVisit) {
    threePapers(1, 1, 1);
    open();
    ASSERT_TRUE(driver.tap("111 年考古題"));
    driver.runUntilIdle();
    EXPECT_EQ(*table(app::keys::kSelect2File), Json({{"國文單選題", 3}}));
    open();
    // Paper 111 is row 4 and also slot 4: a list this short fits the screen and is not scrolled,
    // unlike the long one above.
    EXPECT_EQ(highlightedSlots(), std::vector<int>{4});
}

TEST_F(PaperList, OffersToContinueOnlyTheSavedQuizOfThisSubjectAndBank) {
    threePapers(1, 0, 0);
    struct Case {
        std::optional<Json> saved;
        std::string subject;
        bool shown;
    };
    // The bank must match. The subject is compared only if the saved quiz names one, so an entry
    // without it is still offered. The last case matches in both and is refused all the same,
    // because of its subject.
    const Case cases[] = {
        {std::nullopt, "國文", false},
        {Json{{"select0", "國文"}, {"select1", "單選題"}, {"nowNum", 3}}, "國文", true},
        {Json{{"select1", "單選題"}}, "國文", true},
        {Json{{"select0", "國文"}, {"select1", "多選題"}}, "國文", false},
        {Json{{"select0", "英文"}, {"select1", "單選題"}}, "國文", false},
        {Json{{"select0", "自訂題庫"}, {"select1", "單選題"}}, "自訂題庫", false},
    };
    for (const auto& c : cases) {
        if (c.saved)
            writeTable(app::keys::kContinueQuizFile, *c.saved);
        else
            documents.remove(app::keys::kContinueQuizFile);
        state.select0 = c.subject;
        engine.runtime.scenes().removeScene("level1");
        open();
        EXPECT_EQ(driver.topmostVisibleText("繼 續 測 驗").has_value(), c.shown)
            << (c.saved ? c.saved->dump() : "");
    }
    // The last case left another subject behind, so it is set back before the list is opened for
    // the tap.
    state.select0 = "國文";
    writeTable(app::keys::kContinueQuizFile, {{"select0", "國文"}, {"select1", "單選題"}});
    // Continuing needs the questions themselves, which are kept in a table apart from the
    // description of the saved quiz.
    writeTable(app::keys::kContinueQuizArrayFile, Json::array({question(113, 1)}));
    engine.runtime.scenes().removeScene("level1");
    open();
    ASSERT_TRUE(driver.tap("繼 續 測 驗"));
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "quiz");
    EXPECT_TRUE(state.continueQuizMode);
}

TEST_F(PaperList, TheHistoryIconTellsWhenThereIsNoHistory) {
    threePapers(1, 0, 0);
    // Scores of another bank must not count, and an empty array for this bank is treated like a
    // missing one.
    writeTable(app::keys::kStatisticsFile,
               {{"國文_多選題", Json::array({{{"score", 80}}})}, {"國文_單選題", Json::array()}});
    open();
    const double iconY = 20 + 33 / 2.0;
    driver.tapAt(298, iconY);
    driver.runUntilIdle();
    EXPECT_TRUE(printed("toast: 目前沒有紀錄"));
    EXPECT_EQ(driver.currentScene(), "level1");

    // The table changes while the list stays open, so the second tap works only if the history is
    // read at the tap and not when the list is built.
    writeTable(app::keys::kStatisticsFile, {{"國文_單選題", Json::array({{{"score", 80}}})}});
    driver.tapAt(298, iconY);
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "statistics");
}

TEST_F(PaperList, TheDesktopGoesBackIntoTheSavedQuizWhileItsPaperIsListed) {
    engine.host.setPlatform("Win");
    threePapers(2, 3, 1);
    writeTable(app::keys::kSelect2File, {{"國文單選題", 2}});
    // Number 2 here matches the remembered row above: the second paper, 112, which has three
    // questions.
    state.LLLLL = Json{{"select11", 1}, {"select1", "單選題"}, {"select2", 2}, {"nowNum", 3}};
    keys.writeKey(app::keys::kSelect0, "國文");
    // Starts at the home scene because the way back begins there: it opens the list, and the list
    // opens the quiz without a tap.
    open("level0"); // the home scene leads on into the paper list
    EXPECT_EQ(driver.currentScene(), "quiz");
    EXPECT_EQ(std::get<std::string>(state.select2), "112年 ");
    EXPECT_EQ(state.select222, 2);
    EXPECT_EQ(state.quizArray.size(), 3u);
    // Three questions at 5 stars each give 15, the same maximum a tap on the row would hand over.
    EXPECT_EQ(state.gameoverStarCountAll.chosen, 15) << "the row's figures go with it";
}

// The saved question number is checked before it becomes a position: any other number opens the
// first question.
TEST(PaperListDesktopResume, TheSavedQuestionOpensWhenThePaperHasIt) {
    // The paper has three questions, so 1 to 3 are accepted and 2.5 is cut to 2. Outside that
    // range the first question opens, even for numbers too large for an int. Text is not read as a
    // number here, so "2" gives 1, unlike a stored star value.
    const struct {
        Json nowNum;
        int position;
    } cases[] = {{3, 3}, {2.5, 2}, {4, 1}, {0, 1}, {-2, 1}, {1e10, 1}, {-1e300, 1}, {"2", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nowNum.dump());
        PapersRig rig;
        rig.engine.host.setPlatform("Win");
        rig.threePapers(2, 3, 1);
        rig.writeTable(app::keys::kSelect2File, {{"國文單選題", 2}});
        // The saved paper is number 2, the one with three questions, so the upper bound being
        // tested is 3.
        rig.state.LLLLL = Json{{"select11", 1}, {"select1", "單選題"}, {"select2", 2}, {"nowNum", c.nowNum}};
        rig.keys.writeKey(app::keys::kSelect0, "國文");
        rig.open("level0");
        EXPECT_EQ(rig.driver.currentScene(), "quiz");
        EXPECT_EQ(rig.state.nowNum222, c.position);
    }
}

TEST_F(PaperList, TheDesktopForgetsASavedQuizWhosePaperIsGone) {
    engine.host.setPlatform("Win");
    // Paper 111 has no questions and gets no row. The saved number 3 would be row 4, which the
    // list no longer has.
    threePapers(2, 3, 0);
    writeTable(app::keys::kSelect2File, {{"國文單選題", 3}});
    state.LLLLL = Json{{"select11", 1}, {"select1", "單選題"}, {"select2", 3}, {"nowNum", 3}};
    keys.writeKey(app::keys::kSelect0, "國文");
    open("level0");
    EXPECT_EQ(driver.currentScene(), "level1");
    // The state and its file must both be emptied: a copy left in either could bring the lost quiz
    // back on a later visit.
    EXPECT_EQ(state.LLLLL, Json::object());
    EXPECT_EQ(*table(app::keys::kLLLLLFile), Json::object());
    EXPECT_TRUE(textInRow(2, "cn1_113")) << "the desktop names each paper's key";
}

} // namespace
