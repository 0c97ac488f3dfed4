#include "app/lib/score.h"

#include <gtest/gtest.h>

namespace {

TEST(Score, WholePercentRoundedUpWithPraise) {
    const struct {
        int right;
        int wrong;
        int score;
        std::string_view praise;
    } cases[] = {
        {0, 0, 0, "繼續加油！"}, // ended before any answer
        {0, 5, 0, "繼續加油！"},
        {17, 3, 85, "不錯喔！"},    // the lowest "good" score
        {84, 16, 84, "繼續加油！"}, // just below it
        {2, 1, 67, "繼續加油！"},
        {3, 1, 75, "繼續加油！"},
        {99, 1, 99, "不錯喔！"},
        {1, 0, 100, "太棒了！"}, // every answer right, from one up
        {250, 0, 100, "太棒了！"},
        // A wrong answer never makes a perfect score, however many were right.
        {100, 1, 99, "不錯喔！"},
        {10000, 1, 99, "不錯喔！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " right, " + std::to_string(c.wrong) + " wrong");
        const int score = app::quizScore(c.right, c.wrong);
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(app::praiseOf(score), c.praise);
    }
}

TEST(Score, ElapsedTimeKeepsTwoDigitSecondsAndUnboundedMinutes) {
    const struct {
        long long seconds;
        std::string_view text;
    } cases[] = {
        {0, "測驗時間  0:00"},  {9, "測驗時間  0:09"},    {59, "測驗時間  0:59"},    {60, "測驗時間  1:00"},
        {65, "測驗時間  1:05"}, {610, "測驗時間  10:10"}, {4505, "測驗時間  75:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::elapsedTimeText(c.seconds), c.text) << c.seconds;
}

TEST(Score, BarOfAnEmptyWholeIsEmpty) {
    EXPECT_DOUBLE_EQ(app::barPercent(3, 12), 25);
    EXPECT_DOUBLE_EQ(app::barPercent(0, 0), 0);  // empty quiz list
    EXPECT_DOUBLE_EQ(app::barPercent(20, 0), 0); // a bank whose maximum is 0
}

} // namespace
