/*
 * Checks the achievement calculations without opening a scene. Usage in milliseconds becomes
 * hours, the hours and the two answer counts become a reward sum, and a single value becomes its
 * display text or the filled share of a track. The tests run tables of cases, many of them exactly
 * on a milestone or just below it.
 */
#include "app/achievement/Milestones.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using app::achievement::kRows;

constexpr double kHour = 3600000;

TEST(Milestones, TheRewardsOfEveryMilestoneReached) {
    struct Case {
        double usageMs;
        double right;
        double all;
        int sum;
    };
    // The five milestones of a row pay 20, 40, 60, 80 and 100, and those reached are added up. Ten
    // hours reach four (200), 1000 right answers four (200) and 1999 answers three (120), so 520.
    // A value equal to its milestone counts as reached; a negative count reaches none.
    for (const auto& c : std::vector<Case>{
             {0, 0, 0, 0},
             {kHour - 1, 99, 199, 0},
             {kHour, 0, 0, 20},
             {2 * kHour, 250, 0, 60 + 60},
             {5 * kHour - 1, 499, 500, 60 + 60 + 60},
             {10 * kHour, 1000, 1999, 200 + 200 + 120},
             {25 * kHour, 5000, 5000, 900},
             {0, -5, 4000, 300},
         }) {
        const app::achievement::RowValues values{app::achievement::hoursOfUse(c.usageMs), c.right, c.all};
        EXPECT_EQ(app::achievement::rewardSum(values), c.sum)
            << c.usageMs << " ms, " << c.right << ", " << c.all;
    }
}

TEST(Milestones, HoursAreCutToATenth) {
    struct Case {
        double usageMs;
        double hours;
        const char* shown;
    };
    // A tenth of an hour is 360000 ms, so 359999 ms past 90 hours still gives 90. Whole hours are
    // shown without a decimal.
    for (const auto& c : std::vector<Case>{{0, 0, "0 小時"},
                                           {kHour - 1, 0.9, "0.9 小時"},
                                           {kHour, 1, "1 小時"},
                                           {1.26 * kHour, 1.2, "1.2 小時"},
                                           {90 * kHour + 359999, 90, "90 小時"}}) {
        const double hours = app::achievement::hoursOfUse(c.usageMs);
        EXPECT_DOUBLE_EQ(hours, c.hours) << c.usageMs;
        EXPECT_EQ(app::achievement::valueText(hours, "小時"), c.shown) << c.usageMs;
    }
}

TEST(Milestones, TracksFillOnTheWayToTheNextMilestone) {
    struct Case {
        std::size_t row;
        int k;
        double value;
        double fill;
    };
    // The row index starts at 0 but k at 1. Track k runs from milestone k to k + 1, and its fill
    // stays within 0 to 1.
    for (const auto& c : std::vector<Case>{
             {1, 1, 250, 1},   // 100 to 250, reached
             {1, 2, 250, 0},   // 250 to 500, on its first milestone
             {1, 2, 375, 0.5}, // half way
             {1, 3, 375, 0},   // below 500
             {2, 4, 5000, 1},  // past the last
             {0, 1, 1.5, 0.5}, // 1 to 2 hours
             {0, 2, 3.5, 0.5}, // 2 to 5 hours
             {0, 1, 0.9, 0},
         }) {
        EXPECT_DOUBLE_EQ(app::achievement::trackFill(kRows[c.row], c.k, c.value), c.fill)
            << "row " << c.row + 1 << " track " << c.k << " at " << c.value;
    }
}

} // namespace
