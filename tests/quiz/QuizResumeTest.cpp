/*
 * Checks what a quiz leaves on disk and what a continued quiz makes of it. A run writes its
 * question list, option order, replies and place; starting with continue mode on reads them back
 * in preference to the list handed over. Some tests let the scene write the files, others plant
 * damaged or empty ones before the scene is entered. Position and option numbers count from 1,
 * while the arrays in the files are indexed from 0.
 */
#include "QuizRig.h"

#include <gtest/gtest.h>

namespace {

using quiz::paper;
using quiz::QuizRig;

TEST(QuizResume, AFreshQuizSavesItsListAndOrderAndEveryDrawItsPlace) {
    QuizRig rig;
    rig.startQuiz(paper(4));
    EXPECT_EQ(rig.file(app::keys::kContinueQuizArrayFile).size(), 4u);
    // The rig's setting of 1 keeps options in letter order, so the four rows can be compared
    // exactly.
    EXPECT_EQ(rig.file(app::keys::kContinueQuizSequenceFile).dump(),
              "[[1,2,3,4],[1,2,3,4],[1,2,3,4],[1,2,3,4]]");
    EXPECT_EQ(rig.file(app::keys::kRepliedOptionsFile).dump(), "[]");
    EXPECT_EQ(rig.file(app::keys::kWrongQuizArrayFile).dump(), "[]");
    rig.driver.tap("下一題");
    // Read after the move, so the saved place is question 2 and not the first.
    auto record = rig.file(app::keys::kContinueQuizFile);
    EXPECT_EQ(record["nowNum"], 2);
    EXPECT_EQ(record["select0"], "國文");
    EXPECT_EQ(record["select1"], "單選題");
    EXPECT_EQ(record["select2"], "113年 ");
}

TEST(QuizResume, AContinuedQuizShowsTheSameQuestionOrderAndReplies) {
    QuizRig rig;
    // Shuffling makes the check meaningful: in plain letter order, a lost order file would look
    // the same as a restored one.
    rig.keys.writeKey(app::keys::kSettingRandomAnswer, 0);
    rig.startQuiz(paper(4));
    const auto order = rig.file(app::keys::kContinueQuizSequenceFile);
    rig.driver.tap("下一題");
    ASSERT_TRUE(rig.driver.tap("(C)"));
    // Row 1 is question 2 and column 2 is slot (C), so this is the option number behind the tapped
    // label.
    const int chosen = order[1][2].get<int>();
    // Question 1 was passed without a reply, and null holds its place so that question 2 stays at
    // index 1.
    EXPECT_EQ(rig.file(app::keys::kRepliedOptionsFile).dump(), "[null," + std::to_string(chosen) + "]");
    rig.driver.tap("下一題");
    // Counters of the answer check, saved with the place.
    auto record = rig.file(app::keys::kContinueQuizFile);
    record["rightNum"] = 1;
    record["wrongNum"] = 2;
    record["addStar"] = -1;
    // Written after the last move of this run, as a later draw would save the place again over
    // these counters.
    rig.tables.writeTableFile(record, app::keys::kContinueQuizFile);

    // The next run hands over another list; the saved one wins.
    rig.state.select2 = std::string("隨機試題");
    // The single question handed over could only give 1/1; a counter of 3/4 must come from the
    // saved files.
    rig.startQuiz(paper(1), true);
    EXPECT_EQ(rig.counter(), "3/4");
    EXPECT_TRUE(rig.shows("題目3"));
    EXPECT_TRUE(rig.shows("113年  單選題"));
    EXPECT_EQ(rig.state.rightNum, 1);
    EXPECT_EQ(rig.state.wrongNum, 2);
    EXPECT_EQ(rig.state.addStar, -1);
    EXPECT_EQ(rig.file(app::keys::kContinueQuizSequenceFile), order);
    rig.driver.tap("上一題");
    // Finds the label drawn within one unit of the option's height, or gives an empty string when
    // none lines up, which fails the comparison below.
    auto slotOf = [&](const std::string& option) {
        auto text = rig.driver.topmostVisibleText(option);
        for (const char* label : {"(A)", "(B)", "(C)", "(D)"}) {
            if (std::abs(rig.driver.topmostVisibleText(label)->y - text->y) < 1) {
                return std::string(label);
            }
        }
        return std::string();
    };
    const char* names[] = {"甲2", "乙2", "丙2", "丁2"};
    for (int k = 0; k < 4; ++k) {
        // Option numbers start at 1, hence the - 1: with a row of [3,1,4,2], slot (A) must show 丙2
        // and slot (B) 甲2. The cast keeps 'A' + k a character instead of an int.
        EXPECT_EQ(slotOf(names[order[1][k].get<int>() - 1]), std::string("(") + char('A' + k) + ")");
    }
    EXPECT_EQ(rig.file(app::keys::kRepliedOptionsFile).dump(), "[null," + std::to_string(chosen) + "]");
}

TEST(QuizResume, DamagedResumeFilesAreMadeSafe) {
    QuizRig rig;
    rig.tables.writeTableFile(app::toJson(paper(3)), app::keys::kContinueQuizArrayFile);
    // Only the middle row is no order of four options; it alone is replaced, and the valid
    // reversed row after it survives.
    rig.tables.writeTableFile(engine::Json::parse("[[1,2,3,4],[9,9],[4,3,2,1]]"),
                              app::keys::kContinueQuizSequenceFile);
    // Option 7 does not exist, so that reply becomes null, while the multiple reply and the plain
    // 2 are kept.
    rig.tables.writeTableFile(engine::Json::parse("[7,[1,2],2]"), app::keys::kRepliedOptionsFile);
    // Place 12 in a list of 3 is brought back to 3.
    rig.tables.writeTableFile(engine::Json{{"nowNum", 12}}, app::keys::kContinueQuizFile);
    rig.tables.writeTableFile(app::toJson(paper(2)), app::keys::kWrongQuizArrayFile);
    rig.startQuiz(paper(3), true);
    EXPECT_EQ(rig.counter(), "3/3") << "the position kept inside the list";
    EXPECT_EQ(rig.file(app::keys::kContinueQuizSequenceFile).dump(), "[[1,2,3,4],[1,2,3,4],[4,3,2,1]]");
    EXPECT_EQ(rig.file(app::keys::kRepliedOptionsFile).dump(), "[null,[1,2],2]");
    EXPECT_EQ(rig.state.wrongQuizArray.size(), 2u) << "the review offers every question counted wrong";
}

TEST(QuizResume, AnEmptySavedListGoesBackToThePaperList) {
    QuizRig rig;
    rig.tables.writeTableFile(engine::Json::array(), app::keys::kContinueQuizArrayFile);
    // The three questions handed over are no fallback: the empty saved list still ends the attempt
    // with an alert.
    rig.startQuiz(paper(3), true);
    EXPECT_EQ(rig.driver.currentScene(), "level1");
    ASSERT_EQ(rig.driver.alerts().size(), 1u);
    EXPECT_EQ(rig.driver.alerts()[0].message, "沒有題目可以測驗");
}

TEST(QuizResume, AContinueThatFindsNothingToPlayIsNoLongerOffered) {
    struct Case {
        const char* what;
        const char* savedList;
        bool keptAside;
    };
    const Case cases[] = {
        {"a damaged list", R"([{"N":"q1","Q":)", true},
        {"an empty list", "[]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuizRig rig;
        // Written as raw text, because the damaged case is cut off in the middle and cannot be
        // built as a JSON value.
        rig.documents.write(app::keys::kContinueQuizArrayFile, c.savedList);
        rig.tables.writeTableFile(engine::Json{{"nowNum", 2}, {"select0", "國文"}, {"select1", "單選題"}},
                                  app::keys::kContinueQuizFile);
        // Entered once the files are in place, so the paper list is drawn with a quiz to continue.
        rig.go("level1");
        ASSERT_TRUE(rig.driver.tap("繼 續 測 驗"));
        rig.driver.runUntilIdle();
        ASSERT_EQ(rig.driver.alerts().size(), 1u);
        EXPECT_EQ(rig.driver.alerts()[0].message, "沒有題目可以測驗");
        ASSERT_TRUE(rig.driver.answerAlert("YES"));
        rig.driver.runUntilIdle();

        EXPECT_EQ(rig.driver.currentScene(), "level1");
        EXPECT_FALSE(rig.shows("繼 續 測 驗")) << "the list no longer offers it";
        EXPECT_EQ(rig.file(app::keys::kContinueQuizFile), nullptr);
        const std::string keptName = std::string(app::keys::kContinueQuizArrayFile) + ".bad";
        // The damaged text is kept unchanged under the .bad name; an empty list has nothing to
        // keep, so no such file may appear.
        EXPECT_EQ(rig.documents.read(keptName),
                  c.keptAside ? std::optional<std::string>(c.savedList) : std::nullopt);
    }
}

} // namespace
