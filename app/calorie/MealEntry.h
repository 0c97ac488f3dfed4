#pragma once

#include "engine/TableStore.h"

#include <cstddef>
#include <optional>
#include <string>

namespace app {

// One meal of a diary day, as stored in calorieRecord.json.
struct MealEntry {
    std::string kcal;                // the calories as typed; need not read as a number
    std::optional<std::string> name; // absent or empty: the default name by position
    std::optional<std::string> note;
    engine::Json extra = engine::Json::object(); // stored fields we do not use, written back as they were

    bool operator==(const MealEntry&) const = default;
};

// A stored meal: `kcal` a text (a number is taken as its text), `name` and `note` texts when
// present; anything else is kept in `extra`.
MealEntry mealFromJson(const engine::Json& value);
engine::Json mealToJson(const MealEntry& meal);

// The name a meal is shown by: its `name`, or "第 n 餐" for position n (from 1) when it has none.
std::string shownMealName(const MealEntry& meal, std::size_t position);

} // namespace app
