#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app::achievement {

inline constexpr int kMilestones = 5;
// The reward of the k-th milestone of every row.
inline constexpr std::array<int, kMilestones> kRewards{20, 40, 60, 80, 100};

// One lifetime counter and the milestones it is measured against.
struct MilestoneRow {
    std::string_view title;
    std::string_view icon;
    std::string_view unit;
    std::array<double, kMilestones> milestones;
};

// Hours of use, right answers, answers given.
inline constexpr std::array<MilestoneRow, 3> kRows{{
    {"使用時間", "images/achievement1.png", "小時", {1, 2, 5, 10, 20}},
    {"答對題數", "images/achievement2.png", "題", {100, 250, 500, 1000, 2000}},
    {"作答題數", "images/achievement3.png", "題", {200, 500, 1000, 2000, 4000}},
}};

// The values of the three rows, in row order.
using RowValues = std::array<double, kRows.size()>;

// Milliseconds of use as hours, cut to one decimal.
double hoursOfUse(double usageMs);

// A milestone counts once the value has reached it.
bool reached(double value, double milestone);

// How much of the track from milestone k to k + 1 (k from 1 to 4) is filled, 0 to 1: whole once
// the value reaches k + 1, the share of the way from k to k + 1 while it lies between, none
// below k.
double trackFill(const MilestoneRow& row, int k, double value);

// The rewards of every milestone reached, over the three rows.
int rewardSum(const RowValues& values);

// The value in its shortest decimal form, a blank and the unit: "0.9 小時", "250 題".
std::string valueText(double value, std::string_view unit);

} // namespace app::achievement
