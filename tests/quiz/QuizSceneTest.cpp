/*
 * Drives the quiz scene through touches and labels on the test host and checks the counter, the
 * visible texts, the printed toasts and the stored keys. Most tests build a QuizRig and enter with
 * startQuiz, which goes through the paper list, so "level1" is the page to return to. The scroll
 * test opens a shipped paper instead, because it needs questions of real, differing length. Taps
 * that start a scene change are followed by runUntilIdle before the scene is read.
 */
#include "QuizRig.h"

#include <gtest/gtest.h>

namespace {

using quiz::paper;
using quiz::QuizRig;

// The jump and font buttons are tapped by position at this height, 65.5, so a change to the
// header's layout has to be carried over here.
constexpr double kHeaderY = 20 + 33 + 12.5;
constexpr double kBackJumpX = 141;
constexpr double kForwardJumpX = 169;

TEST(QuizScene, BottomBarMovesOneQuestionAndStopsAtTheEnds) {
    QuizRig rig;
    rig.startQuiz(paper(3));
    EXPECT_EQ(rig.driver.currentScene(), "quiz");
    EXPECT_EQ(rig.counter(), "1/3");
    EXPECT_TRUE(rig.shows("題目1"));
    EXPECT_TRUE(rig.shows("113年  單選題"));
    EXPECT_EQ(rig.state.previousPage, "level1");

    ASSERT_TRUE(rig.driver.tap("上一題"));
    EXPECT_TRUE(rig.printed("toast: 已經是第一題了"));
    EXPECT_EQ(rig.counter(), "1/3");

    ASSERT_TRUE(rig.driver.tap("下一題"));
    ASSERT_TRUE(rig.driver.tap("下一題"));
    EXPECT_EQ(rig.counter(), "3/3");
    EXPECT_TRUE(rig.shows("題目3"));
    EXPECT_FALSE(rig.shows("題目2")) << "the previous question goes";
    ASSERT_TRUE(rig.driver.tap("下一題"));
    EXPECT_TRUE(rig.printed("toast: 已經是最後一題了"));
    EXPECT_EQ(rig.counter(), "3/3");

    ASSERT_TRUE(rig.driver.tap("上一題"));
    EXPECT_EQ(rig.counter(), "2/3");
    // The state counts questions from 1, as the counter does, while quizArray is indexed from 0.
    EXPECT_EQ(rig.state.nowNum222, 2);
}

TEST(QuizScene, EndButtonsDimAtTheEnds) {
    QuizRig rig;
    rig.startQuiz(paper(2));
    // The lookup is dereferenced unchecked, so the label must be on screen.
    auto alphaOf = [&](const char* label) { return rig.driver.topmostVisibleText(label)->alpha; };
    EXPECT_DOUBLE_EQ(alphaOf("上一題"), 0.85);
    EXPECT_DOUBLE_EQ(alphaOf("下一題"), 1);
    rig.driver.tap("下一題");
    EXPECT_DOUBLE_EQ(alphaOf("上一題"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("下一題"), 0.85);
}

TEST(QuizScene, OneSwipeTurnsExactlyOnePage) {
    QuizRig rig;
    rig.startQuiz(paper(5));
    // A long stroke left: the page turns once and the rest of the stroke goes to the empty view.
    rig.driver.drag(280, 300, 20, 300, 300, 20);
    EXPECT_EQ(rig.counter(), "2/5");
    // A stroke to the right goes back a page, again only one however long it is.
    rig.driver.drag(40, 300, 300, 300, 300, 20);
    EXPECT_EQ(rig.counter(), "1/5");
    rig.driver.drag(40, 300, 300, 300, 300, 20);
    EXPECT_EQ(rig.counter(), "1/5") << "nothing before the first";

    // Below the options, where no button hands the touch over late.
    rig.driver.drag(250, 400, 205, 400, 600, 10);
    EXPECT_EQ(rig.counter(), "1/5") << "too slow";
    // Both short strokes cover 45 to the left; the one above takes 600, this one only 200 but
    // sinks 25 on the way, so each fails for its own reason.
    rig.driver.drag(250, 400, 205, 425, 200, 10);
    EXPECT_EQ(rig.counter(), "1/5") << "drifts";
}

TEST(QuizScene, SwipeLeftAtTheLastQuestionAsksToEnd) {
    QuizRig rig;
    rig.startQuiz(paper(1));
    // With a single question the first is also the last, so one left swipe is enough to bring up
    // the prompt.
    rig.driver.drag(280, 300, 200, 300, 100, 5);
    ASSERT_TRUE(rig.shows("是否要結束測驗?"));
    ASSERT_TRUE(rig.driver.tap("NO"));
    EXPECT_EQ(rig.driver.currentScene(), "quiz");
    // The button leads to the same YES/NO choice as the swipe; only YES leaves the quiz.
    rig.driver.tap("結束測驗");
    ASSERT_TRUE(rig.driver.tap("YES"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "gameover");
}

TEST(QuizScene, JumpsOfTwenty) {
    QuizRig rig;
    rig.startQuiz(paper(30));
    auto jump = [&](double x) {
        rig.driver.tapAt(x, kHeaderY);
        return rig.counter();
    };
    // Jumps clamp to the ends: 1 + 20 = 21, 21 + 20 stops at 30, 30 - 20 = 10, and 10 - 20 stops
    // at 1.
    EXPECT_EQ(jump(kForwardJumpX), "21/30");
    EXPECT_EQ(jump(kForwardJumpX), "30/30");
    EXPECT_EQ(jump(kForwardJumpX), "30/30") << "draws the last question again";
    EXPECT_EQ(jump(kBackJumpX), "10/30");
    EXPECT_EQ(jump(kBackJumpX), "1/30");
    // Moves to question 2 first, so the jump back is cut short from a page that is not already the
    // first.
    rig.driver.tap("下一題");
    EXPECT_EQ(jump(kBackJumpX), "1/30");
}

TEST(QuizScene, BackButtonAsksAndKeepsTheResumeFiles) {
    QuizRig rig;
    rig.startQuiz(paper(3));
    rig.driver.tapAt(20, 20 + 33 / 2.0);
    ASSERT_TRUE(rig.driver.tap("YES"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");
    EXPECT_TRUE(rig.file(app::keys::kContinueQuizFile).is_object());
}

TEST(QuizScene, FontButtonsChangeAndStoreTheSize) {
    QuizRig rig;
    rig.startQuiz(paper(2));
    rig.driver.tapAt(202, kHeaderY);
    EXPECT_EQ(rig.keys.readKey(app::keys::kQuizLabelSize), "17.3");
    // The text is drawn at 0.95 of the stored size, here 16.435 for 17.3.
    EXPECT_DOUBLE_EQ(rig.driver.topmostVisibleText("題目1")->object.state().fontSize, 17.3 * 0.95);
    rig.driver.tapAt(230, kHeaderY);
    rig.driver.tapAt(230, kHeaderY);
    // Two presses take 1.6 off 17.3; the key holds the size as text, hence the string comparison.
    EXPECT_EQ(rig.keys.readKey(app::keys::kQuizLabelSize), "15.7");
}

TEST(QuizScene, AKeptScrollOffsetStopsAtTheEndOfAShorterQuestion) {
    quiz::ShippedQuizRig rig;
    ASSERT_TRUE(rig.openPaper("數學(A)", "混合題或非選擇題", "113 年考古題"));
    ASSERT_TRUE(rig.driver.tap("下一題"));
    ASSERT_TRUE(rig.driver.topmostVisibleText("2/4"));
    const std::string passage(*rig.state.quizArray[1]->QQ);
    ASSERT_EQ(rig.state.quizArray[2]->QQ, passage) << "questions 2 and 3 share their passage";
    // Taken before any scrolling, as the baseline for the last check; a smaller y later means the
    // page is still scrolled.
    const double passageAtTop = rig.driver.findText(passage).at(0).y;

    // Down to question 2's last options, further than question 3 reaches.
    rig.scrollUp(300);
    rig.scrollUp(300);
    ASSERT_TRUE(rig.driver.topmostVisibleText("售價 100 元時營收最大"));
    // With the passage out of view, the offset carried into question 3 is known to be a large one.
    ASSERT_FALSE(rig.driver.topmostVisibleText(passage));

    ASSERT_TRUE(rig.driver.tap("下一題"));
    ASSERT_TRUE(rig.driver.topmostVisibleText("3/4"));
    EXPECT_TRUE(rig.driver.topmostVisibleText("顯示答案")) << "the page's end is in view, not past it";
    EXPECT_LT(rig.driver.findText(passage).at(0).y, passageAtTop) << "still scrolled as far as it goes";
}

} // namespace
