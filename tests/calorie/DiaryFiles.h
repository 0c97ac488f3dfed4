/*
 * Gives the diary tests a short form for stored days and turns it into the diary's two JSON files
 * and back. The static functions work on any table store, so test rigs with their own folder can
 * use them, while DiaryFiles brings a temporary folder along. Position is the sole link between
 * the files: entry i of the names belongs to entry i of the meal lists. Reading keeps unpaired
 * entries visible instead of repairing them, so a test can see what the code under test left
 * behind.
 */
#pragma once

#include "app/calorie/CalorieDiary.h"
#include "support/TempFolder.h"

#include <string>
#include <utility>
#include <vector>

// A diary day as the tests write it: its name and its meals' calories.
struct StoredDay {
    std::string name;
    // Kept as text, the way the file holds them, so input that is no number can be stored too.
    std::vector<std::string> kcals;
};

// The diary's two files in a documents folder of their own.
struct DiaryFiles {
    // The order of these three matters: the documents are built from the folder's path and the
    // tables from the documents.
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};

    void store(const std::vector<StoredDay>& days) const { storeIn(tables, days); }
    static void storeIn(const engine::TableStore& tables, const std::vector<StoredDay>& days) {
        // Made arrays explicitly, because a default JSON value is null and a diary without days
        // would then be written as null instead of [].
        engine::Json names = engine::Json::array();
        engine::Json records = engine::Json::array();
        for (const StoredDay& day : days) {
            names.push_back(day.name);
            engine::Json meals = engine::Json::array();
            for (const std::string& kcal : day.kcals)
                meals.push_back({{"kcal", kcal}});
            // Pushed even when the day has no meals, as an empty list; skipping it would shift the
            // days after it.
            records.push_back(meals);
        }
        tables.writeTableFile(names, "calorieDataName.json");
        tables.writeTableFile(records, "calorieRecord.json");
    }
    // The days as both files hold them, paired by position; a name past the meals' end pairs with none.
    static std::vector<StoredDay> storedIn(const engine::TableStore& tables) {
        // A file that gives no table counts as an empty list.
        const engine::Json names =
            tables.readTableFile("calorieDataName.json").value_or(engine::Json::array());
        const engine::Json records =
            tables.readTableFile("calorieRecord.json").value_or(engine::Json::array());
        std::vector<StoredDay> days;
        // Runs to the longer list. With three names and two meal lists, the third day comes out
        // with its name and no meals.
        for (std::size_t i = 0; i < std::max(names.size(), records.size()); ++i) {
            StoredDay day;
            // A marker that differs from "", which is a name the diary itself may store.
            day.name = i < names.size() ? names[i].get<std::string>() : "<no name>";
            if (i < records.size())
                for (const engine::Json& meal : records[i])
                    day.kcals.push_back(meal.value("kcal", "<no kcal>"));
            days.push_back(day);
        }
        return days;
    }
    std::vector<StoredDay> stored() const { return storedIn(tables); }
    // The text as it stands on disk, for checks that a file was left untouched or was not created.
    std::string raw(std::string_view name) const { return documents.read(name).value_or("<missing>"); }
};

// Lets vectors of days be compared in assertions; both the order of the meals and their exact text
// count.
inline bool operator==(const StoredDay& a, const StoredDay& b) {
    return a.name == b.name && a.kcals == b.kcals;
}

// Used by the test framework to print a day on failure, as in "3/7: 300 200".
inline std::ostream& operator<<(std::ostream& out, const StoredDay& day) {
    out << day.name << ":";
    for (const std::string& kcal : day.kcals)
        out << " " << kcal;
    return out;
}
