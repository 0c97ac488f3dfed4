#pragma once

#include "app/calorie/MealEntry.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// The dialogs of a diary day: a new meal's calories, a meal's calories, name or note, the day's name.
enum class DayDialog { newMeal, kcal, mealName, note, dayName };

struct DayDialogText {
    std::string title;
    std::string prompt;
    bool numeric = false; // the numeric keyboard
};

// What the dialog shows for the meal at `position` (ignored for a new meal and the day's name).
DayDialogText dayDialogText(DayDialog dialog, const MealEntry& meal, std::size_t position,
                            std::string_view dayName);

// Whether "送出" takes the text: calories of 1 to 9 bytes, a meal's name or note of at most 30
// (empty allowed), a day's name of 1 to 30.
bool dayDialogAccepts(DayDialog dialog, std::string_view text);

} // namespace app
