/*
 * Tests the calorie diary's data layer, which keeps day names and meal lists in two parallel
 * files, newest day first. A test stores days, loads them into the fixture's two lists, changes
 * them through the app's functions, then compares memory with the files. Loading repairs and
 * prunes, while the change functions write at once and report failure by returning false. Days and
 * meals are numbered from 1 in those calls, but the vectors compared here are indexed from 0.
 */
#include "DiaryFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Days = std::vector<StoredDay>;

struct CalorieDiary : ::testing::Test, DiaryFiles {
    // Parallel to the records below: the same index means the same day in both, and each change to
    // the days has to keep it so.
    app::DayNames names;
    app::DayRecords records;

    // Replaces what both lists held, so a test may call it again after changing the files. It can
    // also write: a repair or a pruned day goes back to disk.
    void load() { app::loadCalorieDiary(tables, names, records); }
    // What memory holds, as the files would.
    Days inMemory() const {
        // Built in the same form as stored(), so one expected value can be compared with memory
        // and with the files.
        Days days;
        for (std::size_t i = 0; i < names.size(); ++i) {
            StoredDay day{names[i], {}};
            for (const app::MealEntry& meal : records.at(i))
                day.kcals.push_back(meal.kcal);
            days.push_back(day);
        }
        return days;
    }
    // A folder where the kept copy of a damaged file would go, so the file cannot be written.
    void blockWrites(const std::string& name) const {
        documents.write(name, "not json");
        // The inner folder keeps the ".bad" folder from being empty, so it cannot simply be
        // removed or replaced to make room for the copy.
        std::filesystem::create_directories(folder.path() / (name + ".bad") / "inside");
    }
};

// The day 3/8 has no meals and sits in the middle, so removing its entry from one file alone would
// give 3/7 the wrong meals.
TEST_F(CalorieDiary, DaysWithoutMealsArePrunedFromBothFiles) {
    store({{"3/9", {"500"}}, {"3/8", {}}, {"3/7", {"300", "200"}}});
    load();
    const Days kept = {{"3/9", {"500"}}, {"3/7", {"300", "200"}}};
    EXPECT_EQ(inMemory(), kept);
    EXPECT_EQ(stored(), kept);
}

// Covers an absent pair, then a cut-off meal file beside a name file that parses but is an object
// where a list is expected.
TEST_F(CalorieDiary, MissingOrDamagedFilesGiveNoDays) {
    load();
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(raw("calorieRecord.json"), "<missing>") << "nothing to write";

    documents.write("calorieRecord.json", "[[{\"kcal\":");
    documents.write("calorieDataName.json", "{\"a\":1}");
    load();
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(raw("calorieRecord.json"), "[[{\"kcal\":") << "a damaged file is left as it is";
}

// New days go in at the front, so an interrupted change leaves the surplus there and the ends of
// the lists still match. With four names and three meal lists, 3/10 is the surplus and is dropped
// for having no meals. With two names and three meal lists, the newest meals are kept under an
// empty name.
TEST_F(CalorieDiary, FilesOfDifferentLengthsArePairedFromTheOldestDay) {
    struct Case {
        const char* what;
        engine::Json names;
        engine::Json records;
        Days repaired;
    };
    const engine::Json day9 = engine::Json::array({{{"kcal", "900"}}});
    const engine::Json day8 = engine::Json::array({{{"kcal", "800"}}});
    const engine::Json day7 = engine::Json::array({{{"kcal", "700"}}});
    const Case cases[] = {
        {"a new day's name stored without its meals",
         {"3/10", "3/9", "3/8", "3/7"},
         {day9, day8, day7},
         {{"3/9", {"900"}}, {"3/8", {"800"}}, {"3/7", {"700"}}}},
        {"two names ahead",
         {"3/11", "3/10", "3/9", "3/8"},
         {day9, day8},
         {{"3/9", {"900"}}, {"3/8", {"800"}}}},
        {"meals without a name",
         {"3/8", "3/7"},
         {day9, day8, day7},
         {{"", {"900"}}, {"3/8", {"800"}}, {"3/7", {"700"}}}},
        {"names lost", engine::Json::array(), {day8}, {{"", {"800"}}}},
    };
    // Both files are overwritten in each round, and load has to clear what the round before left
    // in memory.
    for (const Case& c : cases) {
        tables.writeTableFile(c.names, "calorieDataName.json");
        tables.writeTableFile(c.records, "calorieRecord.json");
        load();
        EXPECT_EQ(inMemory(), c.repaired) << c.what;
        EXPECT_EQ(stored(), c.repaired) << c.what << ": both files are written back";
    }
}

TEST_F(CalorieDiary, ANewDayGoesInAtTheFrontOfBothFilesAtOnce) {
    store({{"3/7", {"300"}}});
    load();
    ASSERT_TRUE(app::startNewDay(tables, names, records, "3/8"));
    const Days both = {{"3/8", {}}, {"3/7", {"300"}}};
    EXPECT_EQ(inMemory(), both);
    EXPECT_EQ(stored(), both);
    // The same name again still adds a day, giving three. The days without meals remain, because
    // pruning belongs to loading and not to adding.
    ASSERT_TRUE(app::startNewDay(tables, names, records, "3/8"));
    EXPECT_EQ(stored().front(), (StoredDay{"3/8", {}})) << "two days may bear the same name";
    EXPECT_EQ(stored().size(), 3u);
}

TEST_F(CalorieDiary, MealChangesAreWrittenAtOnce) {
    store({{"3/8", {"100"}}, {"3/7", {"300"}}});
    load();
    // Day 2 is 3/7, which is stored()[1] below.
    ASSERT_TRUE(app::addMeal(tables, records, 2, "250"));
    // Text that is no number is stored as it is; addMeal does not check it.
    ASSERT_TRUE(app::addMeal(tables, records, 2, "abc"));
    EXPECT_EQ(stored()[1], (StoredDay{"3/7", {"300", "250", "abc"}}));
    ASSERT_TRUE(app::changeMeal(tables, records, 2, 2, app::MealField::kcal, "12.5"));
    ASSERT_TRUE(app::changeMeal(tables, records, 2, 1, app::MealField::name, "午餐"));
    ASSERT_TRUE(app::changeMeal(tables, records, 2, 1, app::MealField::note, "便當"));
    // At this point day 2 holds 300, 12.5 and "abc", so meal 3 is "abc".
    ASSERT_TRUE(app::deleteMeal(tables, records, 2, 3));
    const engine::Json day = tables.readTableFile("calorieRecord.json")->at(1);
    // The second meal has neither name nor note: changing one field does not add the others.
    EXPECT_EQ(day, (engine::Json::array(
                       {{{"kcal", "300"}, {"name", "午餐"}, {"note", "便當"}}, {{"kcal", "12.5"}}})));
    // Numbers just outside the range are refused: day 3 of two, meal 2 of a day with one meal, and
    // day 0, which would be index -1.
    EXPECT_FALSE(app::addMeal(tables, records, 3, "1")) << "no third day";
    EXPECT_FALSE(app::deleteMeal(tables, records, 1, 2)) << "no second meal";
    EXPECT_FALSE(app::changeMeal(tables, records, 0, 1, app::MealField::kcal, "1"));
}

TEST_F(CalorieDiary, DayChangesKeepTheFilesParallel) {
    store({{"3/9", {"900"}}, {"3/8", {"800"}}, {"3/7", {"700"}}});
    load();
    // Renaming touches the names alone, so it takes no records. Day 2 is 3/8 here and becomes day
    // 1 once 3/9 is deleted.
    ASSERT_TRUE(app::renameDay(tables, names, 2, "生日"));
    ASSERT_TRUE(app::deleteDay(tables, names, records, 1));
    const Days left = {{"生日", {"800"}}, {"3/7", {"700"}}};
    EXPECT_EQ(inMemory(), left);
    EXPECT_EQ(stored(), left);
    // Two days are left, so 3 is now past the end although it was valid before the deletion.
    EXPECT_FALSE(app::deleteDay(tables, names, records, 3));
    EXPECT_FALSE(app::renameDay(tables, names, 0, "x"));
}

TEST_F(CalorieDiary, AChangeThatCannotBeWrittenChangesNothing) {
    store({{"3/8", {"800"}}, {"3/7", {"700"}}});
    load();
    const Days before = inMemory();
    const std::string namesBefore = raw("calorieDataName.json");
    // Done after load, which needs readable files to fill the memory that must stay unchanged.
    blockWrites("calorieRecord.json");

    // Starting or deleting a day changes both files, and the names file can still be written. It
    // must be restored when the meal file fails, or the two would no longer match.
    EXPECT_FALSE(app::startNewDay(tables, names, records, "3/9"));
    EXPECT_FALSE(app::deleteDay(tables, names, records, 1));
    EXPECT_FALSE(app::addMeal(tables, records, 1, "5"));
    EXPECT_EQ(inMemory(), before);
    EXPECT_EQ(raw("calorieDataName.json"), namesBefore) << "the names were put back as they were";
    EXPECT_EQ(raw("calorieRecord.json"), "not json");
}

} // namespace
