#pragma once

#include "app/calorie/MealEntry.h"
#include "engine/TableStore.h"

#include <cstddef>
#include <string>
#include <vector>

namespace app {

// The diary's days: names (calorieDataName.json) and meals (calorieRecord.json), parallel
// arrays, the newest day first. Days and meals are numbered from 1.
using DayNames = std::vector<std::string>;
using DayMeals = std::vector<MealEntry>;
using DayRecords = std::vector<DayMeals>;

enum class MealField { kcal, name, note };

// Reads both files (missing or unreadable: no days), pairs them and drops the days without meals.
// When the two arrays differ in length they are paired from the oldest day on, since days only
// ever enter at the front: a name without meals is dropped with the other empty days, meals
// without a name keep an empty one. Both files are written back when anything was repaired.
void loadCalorieDiary(const engine::TableStore& tables, DayNames& names, DayRecords& records);

// Every change below writes its file(s) at once and changes the arrays only once written: false
// when a file could not be written, leaving arrays and files as they were.

// A new day named `name` with no meals at the front of both arrays; both files are written.
bool startNewDay(const engine::TableStore& tables, DayNames& names, DayRecords& records, std::string name);
// Meal changes of day `day`; false also for a day or meal that does not exist.
bool addMeal(const engine::TableStore& tables, DayRecords& records, std::size_t day, std::string kcal);
bool changeMeal(const engine::TableStore& tables, DayRecords& records, std::size_t day, std::size_t meal,
                MealField field, std::string text);
bool deleteMeal(const engine::TableStore& tables, DayRecords& records, std::size_t day, std::size_t meal);
// Day changes.
bool renameDay(const engine::TableStore& tables, DayNames& names, std::size_t day, std::string name);
bool deleteDay(const engine::TableStore& tables, DayNames& names, DayRecords& records, std::size_t day);

} // namespace app
