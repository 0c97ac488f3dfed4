/*
 * Checks the arithmetic behind moving through a quiz: jumps of twenty, font size steps, swipe
 * recognition and the decision to scroll to the top. Positions count from 1. A jump returns the
 * new position and a move value, and scrollsToTop takes such a pair to decide whether the passage
 * on screen stays the same.
 */
#include "app/quiz/QuizMoves.h"

#include "Records.h"

#include <gtest/gtest.h>

namespace {

struct JumpCase {
    int position;
    int count;
    app::Move forward;
    app::Move back;
};

// The move is the distance, 20 or -20, unless the jump reaches an end; then it equals the position
// reached. From 22 of 50 forward gives 42 and 20, but from 1 of 21 it gives 21 and 21, since
// landing exactly on the last question counts as the end.
TEST(QuizMoves, JumpsOfTwentyStopAtTheEnds) {
    const JumpCase cases[] = {
        {25, 30, {30, 30}, {5, -20}}, {21, 30, {30, 30}, {1, 1}}, {22, 50, {42, 20}, {2, -20}},
        {1, 1, {1, 1}, {1, 1}},       {1, 21, {21, 21}, {1, 1}},  {1, 22, {21, 20}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.count);
        auto forward = app::forward20(c.position, c.count);
        auto back = app::back20(c.position, c.count);
        EXPECT_EQ(forward.position, c.forward.position);
        EXPECT_EQ(forward.move, c.forward.move);
        EXPECT_EQ(back.position, c.back.position);
        EXPECT_EQ(back.move, c.back.move);
    }
}

// A missing or zero size gives the default 16.5, and other values are held between 7.2 and 25.8.
// Steps are 0.8 and a step that would pass a limit is not taken: 7.7 stays because 6.9 is below
// 7.2, and 25.3 stays because 26.1 is above 25.8.
TEST(QuizMoves, FontSizeStepsStopAtTheirLimits) {
    EXPECT_DOUBLE_EQ(app::quizLabelSizeFrom(std::nullopt), 16.5);
    EXPECT_DOUBLE_EQ(app::quizLabelSizeFrom(0), 16.5);
    EXPECT_DOUBLE_EQ(app::quizLabelSizeFrom(12.1), 12.1);
    EXPECT_NEAR(app::quizLabelSizeFrom(5000), 25.8, 1e-9);
    EXPECT_NEAR(app::quizLabelSizeFrom(-3), 7.2, 1e-9);
    EXPECT_NEAR(app::smallerFontSize(8.5), 7.7, 1e-9);
    EXPECT_NEAR(app::smallerFontSize(7.7), 7.7, 1e-9);
    EXPECT_NEAR(app::largerFontSize(24.5), 25.3, 1e-9);
    EXPECT_NEAR(app::largerFontSize(25.3), 25.3, 1e-9);
    double size = 16.5;
    for (int i = 0; i < 30; ++i) {
        size = app::smallerFontSize(size);
    }
    // Eleven steps lead from 16.5 to 7.7 and the other 19 change nothing; the tolerance absorbs
    // rounding from repeated steps.
    EXPECT_NEAR(size, 7.7, 1e-9);
}

// A distance of exactly 40 is too short. With the last flag set, strokes starting near either side
// are left alone, so the same stroke from x 10 counts as previous once the flag is off.
TEST(QuizMoves, SwipesNeedAQuickLevelStroke) {
    struct Case {
        app::SwipeInput input;
        app::Swipe expected;
    };
    const Case cases[] = {
        {{-45, 0, 100, 200, false}, app::Swipe::next},  {{45, 5, 100, 200, false}, app::Swipe::previous},
        {{-45, 0, 600, 200, false}, app::Swipe::none},  // too slow
        {{-45, 25, 100, 200, false}, app::Swipe::none}, // drifts
        {{-40, 0, 100, 200, false}, app::Swipe::none},  // not far enough
        {{45, 0, 100, 10, true}, app::Swipe::none},     // Android edge gesture
        {{-45, 0, 100, 305, true}, app::Swipe::none},   {{45, 0, 100, 10, false}, app::Swipe::previous},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.input.dx << " dy " << c.input.dy << " t "
                                        << c.input.elapsedMs << " x " << c.input.xStart);
        EXPECT_EQ(app::judgeSwipe(c.input), c.expected);
    }
}

// Here p is the question now shown and k the move that led to it, absent for a redraw. Going back
// to 4 compares it with 5, not with 3. Two absent passages do not count as a shared one, so 7 to 8
// scrolls.
TEST(QuizMoves, QuestionsOfOnePassageKeepTheScrollOffset) {
    auto list = records({
        R"({"N":"1","QQ":"P"})",
        R"({"N":"2","QQ":"P"})",
        R"({"N":"3","QQ":"P"})",
        R"({"N":"4","QQ":"P"})",
        R"({"N":"5","QQ":"P"})",
        R"({"N":"6","QQ":"other"})",
        R"({"N":"7"})",
        R"({"N":"8"})",
        R"({"N":"9","QQ":""})",
        R"({"N":"10","QQ":"P"})",
    });
    struct Case {
        int p;
        std::optional<int> k;
        bool top;
    };
    const Case cases[] = {
        {5, 1, false},  // 4 to 5, same passage
        {4, -1, false}, // 5 to 4
        {6, 1, true},   // another passage
        {8, 1, true},   // both absent
        {9, 1, true},   // "" always scrolls
        {9, std::nullopt, true},
        {3, std::nullopt, false}, // a redraw in place keeps the place
        {1, std::nullopt, false}, // first, same passage as the second
        {10, 1, true},            // last, differs from the one before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " k " << c.k.value_or(0));
        EXPECT_EQ(app::scrollsToTop(list, c.p, c.k), c.top);
    }
}

TEST(QuizMoves, EndsOfTheListCompareWithTheirNeighbour) {
    auto same = records({R"({"N":"1","QQ":"P"})", R"({"N":"2","QQ":"P"})"});
    EXPECT_FALSE(app::scrollsToTop(same, 2, 1)) << "last question of the passage";
    // With p and k both 1, p minus k is 0, which is no question, so the first question is compared
    // with the second instead.
    EXPECT_FALSE(app::scrollsToTop(same, 1, 1)) << "a back jump ending on the first";
    auto absent = records({R"({"N":"1"})", R"({"N":"2"})"});
    EXPECT_TRUE(app::scrollsToTop(absent, 1, 1));
    EXPECT_TRUE(app::scrollsToTop(absent, 2, 2));
}

} // namespace
