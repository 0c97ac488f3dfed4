/*
 * Keeps the calorie diary in two parallel arrays and their two files, where the same index means
 * the same day. loadCalorieDiary comes first and repairs arrays that do not match. Each change
 * then works on a copy, writes it, and moves it into the caller's array only after the write
 * succeeded. Changes that add or remove a day touch both files and go through writeBoth, while the
 * others write just the file they affect.
 */
#include "app/calorie/CalorieDiary.h"

#include "app/StoredKeys.h"

#include <algorithm>

namespace app {

namespace {

// Handed to writeTableFile as the shape of both diary files.
bool isArray(const engine::Json& value) {
    return value.is_array();
}

// A file that holds something other than an array counts as having no days.
engine::Json readArray(const engine::TableStore& tables, std::string_view name) {
    std::optional<engine::Json> value = tables.readTableFile(name);
    return value && value->is_array() ? *value : engine::Json::array();
}

// A value that is not text becomes an empty name instead of being skipped, since skipping it would
// shift the later names onto other days.
std::string nameOf(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

// A day that is not an array yields no meals and is dropped by loadCalorieDiary. Inside a day only
// objects are kept: an object, a number and another object give two meals.
DayMeals mealsOf(const engine::Json& value) {
    DayMeals meals;
    if (!value.is_array())
        return meals;
    for (const engine::Json& meal : value) {
        if (meal.is_object())
            meals.push_back(mealFromJson(meal));
    }
    return meals;
}

bool writeNames(const engine::TableStore& tables, const DayNames& names) {
    engine::Json value = engine::Json::array();
    for (const std::string& name : names)
        value.push_back(name);
    return tables.writeTableFile(value, keys::kCalorieDataNameFile, isArray);
}

bool writeRecords(const engine::TableStore& tables, const DayRecords& records) {
    engine::Json value = engine::Json::array();
    for (const DayMeals& meals : records) {
        // A day without meals is still written, as an empty array, to hold its place beside its
        // name.
        engine::Json day = engine::Json::array();
        for (const MealEntry& meal : meals)
            day.push_back(mealToJson(meal));
        value.push_back(std::move(day));
    }
    return tables.writeTableFile(value, keys::kCalorieRecordFile, isArray);
}

// Both files, names first; when the meals cannot be written the names are put back as they were,
// so the two files never disagree.
bool writeBoth(const engine::TableStore& tables, const DayNames& names, const DayRecords& records,
               const DayNames& namesBefore) {
    if (!writeNames(tables, names))
        return false;
    if (writeRecords(tables, records))
        return true;
    writeNames(tables, namesBefore);
    return false;
}

// The day is checked before it is used as an index, so the order of the conditions matters. Zero
// is refused because the numbering starts at 1, and `day - 1` would wrap around.
bool hasMeal(const DayRecords& records, std::size_t day, std::size_t meal) {
    return day >= 1 && day <= records.size() && meal >= 1 && meal <= records[day - 1].size();
}

} // namespace

void loadCalorieDiary(const engine::TableStore& tables, DayNames& names, DayRecords& records) {
    const engine::Json storedRecords = readArray(tables, keys::kCalorieRecordFile);
    const engine::Json storedNames = readArray(tables, keys::kCalorieDataNameFile);
    records.clear();
    names.clear();
    for (const engine::Json& day : storedRecords)
        records.push_back(mealsOf(day));
    for (const engine::Json& name : storedNames)
        names.push_back(nameOf(name));
    // Taken before any repair, so that writeBoth can put back the names the file really held.
    const DayNames namesAsStored = names;

    bool repaired = false;
    if (names.size() > records.size()) {
        // Padding goes to the front to keep the oldest days, at the back, aligned. With names C,
        // B, A and meals for two days, C gets an empty day while B and A keep their meals; the
        // loop below then removes C.
        records.insert(records.begin(), names.size() - records.size(), DayMeals{});
        repaired = true;
    } else if (records.size() > names.size()) {
        names.insert(names.begin(), records.size() - names.size(), std::string());
        repaired = true;
    }
    // Running from the back means an erase moves only entries already visited. Counting `i` down
    // to 1 and indexing with `i - 1` keeps the unsigned counter from passing below zero, also when
    // there are no days.
    for (std::size_t i = records.size(); i >= 1; --i) {
        if (records[i - 1].empty()) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i - 1));
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(i - 1));
            repaired = true;
        }
    }
    // A diary that needed no repair is not written again.
    if (repaired)
        writeBoth(tables, names, records, namesAsStored);
}

// The new day becomes day 1 and the others move up by one. It has no meals yet, so the next load
// drops it unless one is added first.
bool startNewDay(const engine::TableStore& tables, DayNames& names, DayRecords& records, std::string name) {
    DayNames newNames = names;
    DayRecords newRecords = records;
    newNames.insert(newNames.begin(), std::move(name));
    newRecords.insert(newRecords.begin(), DayMeals{});
    // The caller's arrays are still unchanged here, so `names` serves as the state to go back to.
    if (!writeBoth(tables, newNames, newRecords, names))
        return false;
    names = std::move(newNames);
    records = std::move(newRecords);
    return true;
}

bool addMeal(const engine::TableStore& tables, DayRecords& records, std::size_t day, std::string kcal) {
    if (day < 1 || day > records.size())
        return false;
    DayRecords changed = records;
    MealEntry meal;
    meal.kcal = std::move(kcal);
    // Meals are appended, unlike days: after three meals the new one is number 4. Only the calorie
    // text is set here; changeMeal can fill in the name and note later.
    changed[day - 1].push_back(std::move(meal));
    if (!writeRecords(tables, changed))
        return false;
    records = std::move(changed);
    return true;
}

bool changeMeal(const engine::TableStore& tables, DayRecords& records, std::size_t day, std::size_t meal,
                MealField field, std::string text) {
    if (!hasMeal(records, day, meal))
        return false;
    DayRecords changed = records;
    // Refers into the copy, so the caller's records stay as they are until the write has
    // succeeded.
    MealEntry& entry = changed[day - 1][meal - 1];
    switch (field) {
    case MealField::kcal:
        entry.kcal = std::move(text);
        break;
    case MealField::name:
        entry.name = std::move(text);
        break;
    case MealField::note:
        entry.note = std::move(text);
        break;
    }
    if (!writeRecords(tables, changed))
        return false;
    records = std::move(changed);
    return true;
}

// Removing the last meal leaves the day in place with an empty list; loadCalorieDiary drops it the
// next time the diary is read.
bool deleteMeal(const engine::TableStore& tables, DayRecords& records, std::size_t day, std::size_t meal) {
    if (!hasMeal(records, day, meal))
        return false;
    DayRecords changed = records;
    DayMeals& meals = changed[day - 1];
    meals.erase(meals.begin() + static_cast<std::ptrdiff_t>(meal - 1));
    if (!writeRecords(tables, changed))
        return false;
    records = std::move(changed);
    return true;
}

// Only the names file is written, as the meals and the order of days do not change.
bool renameDay(const engine::TableStore& tables, DayNames& names, std::size_t day, std::string name) {
    if (day < 1 || day > names.size())
        return false;
    DayNames changed = names;
    changed[day - 1] = std::move(name);
    if (!writeNames(tables, changed))
        return false;
    names = std::move(changed);
    return true;
}

bool deleteDay(const engine::TableStore& tables, DayNames& names, DayRecords& records, std::size_t day) {
    // Both lengths are checked because the same index is erased from both arrays.
    if (day < 1 || day > names.size() || day > records.size())
        return false;
    DayNames newNames = names;
    DayRecords newRecords = records;
    newNames.erase(newNames.begin() + static_cast<std::ptrdiff_t>(day - 1));
    newRecords.erase(newRecords.begin() + static_cast<std::ptrdiff_t>(day - 1));
    if (!writeBoth(tables, newNames, newRecords, names))
        return false;
    names = std::move(newNames);
    records = std::move(newRecords);
    return true;
}

} // namespace app
