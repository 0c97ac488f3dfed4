/*
 * Tests the calculator for basal rate and daily consumption together with the file that keeps its
 * inputs. The first tests work on records in memory and check rounding, the activity rows and
 * clamping. The file tests then load and save tdeeData.json, where a bad or missing field falls
 * back alone and unknown fields survive a save.
 */
#include "app/calorie/TdeeRecord.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Sets the five inputs in the order the cases are written: sex, age, height, weight, activity
// factor.
app::TdeeRecord body(double sex, double age, double height, double weight, double move) {
    app::TdeeRecord record;
    record.sex = sex;
    record.age = age;
    record.height = height;
    record.weight = weight;
    record.move = move;
    return record;
}

// The third case shows why the order of rounding matters: 1401.5 × 1.2 is 1681.8, rounded up to
// 1682, whereas starting from the shown 1402 would give 1682.4 and so 1683. The activity factor
// leaves the basal rate alone: 1365 stays, and 1365 × 1.9 = 2593.5 becomes 2594.
TEST(Tdee, BmrAndTdeeAreRoundedUpFromTheUnroundedBmr) {
    struct Case {
        const char* who;
        app::TdeeRecord record;
        double bmr;
        double tdee;
    };
    const Case cases[] = {
        {"the defaults", body(0, 20, 150, 50, 1.2), 1365, 1638},
        {"the defaults, female", body(1, 20, 150, 50, 1.2), 1311, 1574},
        {"female, 25, 160 cm, 60 kg", body(1, 25, 160, 60, 1.2), 1402, 1682},
        {"male defaults, very active", body(0, 20, 150, 50, 1.9), 1365, 2594},
        {"any sex but 0 is female", body(2, 20, 150, 50, 1.2), 1311, 1574},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::shownBmr(c.record), c.bmr) << c.who;
        EXPECT_EQ(app::tdee(c.record), c.tdee) << c.who;
    }
    // Compared with a small tolerance, as decimal factors are not exact in a double.
    EXPECT_DOUBLE_EQ(app::bmr(body(1, 25, 160, 60, 1.2)), 1401.5);
}

TEST(Tdee, TheLitActivityRowFollowsTheFactor) {
    struct Case {
        double move;
        std::size_t row;
    };
    // The factor need not match a row exactly: 1.29 still lights row 0 and 1.3 lights row 1.
    // Values outside the range go to the nearest end, 0 to the first row and 9 to the last.
    for (const Case& c : {Case{1.2, 0}, Case{1.29, 0}, Case{1.3, 1}, Case{1.375, 1}, Case{1.55, 2},
                          Case{1.725, 3}, Case{1.8, 4}, Case{1.9, 4}, Case{0, 0}, Case{9, 4}}) {
        EXPECT_EQ(app::litActivity(c.move), c.row) << c.move;
    }
}

TEST(Tdee, BodyValuesAreClampedToOneToAThousand) {
    EXPECT_EQ(app::clampBodyValue(0), 1);
    EXPECT_EQ(app::clampBodyValue(5000), 1000);
    // Fractions inside the range are kept, not rounded.
    EXPECT_EQ(app::clampBodyValue(62.5), 62.5);
}

// The members depend on one another in this order: folder, documents on its path, tables on the
// documents.
struct TdeeFile : ::testing::Test {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};
};

TEST_F(TdeeFile, EachMissingFieldTakesItsDefault) {
    const app::TdeeRecord missing = app::loadTdeeRecord(tables);
    EXPECT_EQ(missing.sex, 0);
    EXPECT_EQ(missing.age, 20);
    EXPECT_EQ(missing.height, 150);
    EXPECT_EQ(missing.weight, 50);
    EXPECT_EQ(missing.move, 1.2);

    // One bad field does not spoil the rest: the weight falls back to 50 while the age of 33 is
    // kept.
    tables.writeTableFile({{"age", 33}, {"weight", "heavy"}, {"theme", "dark"}}, "tdeeData.json");
    const app::TdeeRecord some = app::loadTdeeRecord(tables);
    EXPECT_EQ(some.age, 33);
    EXPECT_EQ(some.weight, 50) << "a field that is no number";
    EXPECT_EQ(some.height, 150);

    // The file held 33 before, so getting 20 shows that nothing of the earlier content is
    // remembered.
    documents.write("tdeeData.json", "{");
    EXPECT_EQ(app::loadTdeeRecord(tables).age, 20) << "an unreadable file";
}

TEST_F(TdeeFile, TheWholeRecordIsWrittenKeepingOtherFields) {
    // The "theme" field is not part of the record, so saving has to take it over from the file
    // already there.
    tables.writeTableFile({{"age", 33}, {"theme", "dark"}}, "tdeeData.json");
    app::TdeeRecord record = app::loadTdeeRecord(tables);
    record.weight = 62.5;
    ASSERT_TRUE(app::saveTdeeRecord(tables, record));
    EXPECT_EQ(
        tables.readTableFile("tdeeData.json"),
        (engine::Json{
            {"sex", 0}, {"age", 33}, {"height", 150}, {"weight", 62.5}, {"move", 1.2}, {"theme", "dark"}}));
    // Needs the raw text, because the JSON comparison above treats 150 and 150.0 as equal.
    EXPECT_EQ(documents.read("tdeeData.json")->find("150.0"), std::string::npos)
        << "whole values without a fraction";
}

} // namespace
