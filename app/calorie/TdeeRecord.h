#pragma once

#include "engine/TableStore.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace app {

// The calculator's body data, tdeeData.json.
struct TdeeRecord {
    double sex = 0; // 0 male, any other value female
    double age = 20;
    double height = 150;                         // cm
    double weight = 50;                          // kg
    double move = 1.2;                           // activity factor
    engine::Json extra = engine::Json::object(); // stored fields we do not use, written back as they were

    bool isMale() const { return sex == 0; }
};

// The record as stored; a missing or unreadable file, and each missing field (or one that is no
// number), give the defaults.
TdeeRecord loadTdeeRecord(const engine::TableStore& tables);
bool saveTdeeRecord(const engine::TableStore& tables, const TdeeRecord& record);

// The basal metabolic rate, unrounded, by the male or female formula.
double bmr(const TdeeRecord& record);
// The BMR shown: rounded up.
double shownBmr(const TdeeRecord& record);
// The daily energy expenditure: the unrounded BMR times the activity factor, rounded up.
double tdee(const TdeeRecord& record);

struct ActivityLevel {
    double move;
    std::string_view label;
};

// The five activity factors in the calculator's order.
inline constexpr std::array<ActivityLevel, 5> kActivityLevels = {{
    {1.2, "無運動：久坐"},
    {1.375, "輕度運動：運動1-2天/週"},
    {1.55, "中度運動：運動3-5天/週"},
    {1.725, "高度運動：運動6-7天/週"},
    {1.9, "超高度運動：運動員，每天運動2次"},
}};

// The activity row (0 to 4) lit for a factor, also one outside the five: below 1.3 the first,
// below 1.4 the second, below 1.6 the third, below 1.8 the fourth, else the fifth.
std::size_t litActivity(double move);

// What the age, height and weight dialogs store: the number within 1 to 1000.
double clampBodyValue(double value);

} // namespace app
