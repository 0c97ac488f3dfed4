/*
 * Tests the diary's small rules about numbers and text: sums, targets, input limits, day names and
 * meal fields. Most tests are tables of cases run through plain functions, and the settings test
 * alone needs a key store on disk. Reading a number, checking its length and clamping it are
 * separate steps in the app, so they are tested apart.
 */
#include "app/calorie/DiaryNumbers.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Builds a day whose meals have a calorie text and nothing else, which is what the sums need.
app::DayMeals meals(std::initializer_list<const char*> kcals) {
    app::DayMeals day;
    for (const char* kcal : kcals)
        day.push_back(app::MealEntry{kcal, {}, {}, engine::Json::object()});
    return day;
}

// Text that is no usable number adds 0: 350 + "abc" + 12.5 gives 362.5, which is 1637.5 under
// 2000. "1e999" is too large for a double and also adds 0, while the spaces around " 40 " do no
// harm. The sum 0.1 + 0.2 is slightly above 0.3 in binary, so the text has to be rounded.
TEST(DiaryNumbers, DaySumsAndTheirDifferenceFromTheTarget) {
    struct Case {
        app::DayMeals meals;
        double target;
        std::string sum;
        std::string difference;
        app::DifferenceKind kind;
    };
    const Case cases[] = {
        {meals({"350", "abc", "12.5"}), 2000, "362.5", "- 1637.5", app::DifferenceKind::under},
        {meals({"2000", "150"}), 2000, "2150", "+ 150", app::DifferenceKind::over},
        {meals({"1500", "500"}), 2000, "2000", "", app::DifferenceKind::even},
        {meals({"0.1", "0.2"}), 1, "0.3", "- 0.7", app::DifferenceKind::under},
        {meals({"1e999", " 40 ", ""}), 40, "40", "", app::DifferenceKind::even},
        {meals({}), 0, "0", "", app::DifferenceKind::even},
    };
    for (const Case& c : cases) {
        const double sum = app::daySum(c.meals);
        EXPECT_EQ(app::diaryNumberText(sum), c.sum);
        // Gets the unrounded sum, and the sign in the text shows the side: "-" below the target,
        // "+" above it, no text when they are equal.
        const app::Difference difference = app::differenceText(c.target, sum);
        EXPECT_EQ(difference.text, c.difference) << c.sum;
        EXPECT_EQ(difference.kind, c.kind) << c.sum;
    }
}

TEST(DiaryNumbers, TheTargetAndTheCountFallBackWhenNotSet) {
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    engine::KeyStore keys(documents);
    EXPECT_EQ(app::readDailyKcal(keys), 2000) << "never written";
    EXPECT_EQ(app::readShowDataNum(keys), 7);
    struct Case {
        const char* stored;
        double target;
        double count;
    };
    // Zero and text that is no number count as not set. A count of 1500 comes back as stored,
    // although the dialog's clamp ends at 100, so reading does not clamp.
    for (const Case& c : {Case{"0", 2000, 7}, Case{"abc", 2000, 7}, Case{"1500", 1500, 1500},
                          Case{"12", 12, 12}, Case{"10000", 10000, 10000}}) {
        keys.writeKey("dailyKcal", c.stored);
        // Both keys get the same text, so one table can show that they share the rule and differ
        // in the default.
        keys.writeKey("showDataNum", c.stored);
        EXPECT_EQ(app::readDailyKcal(keys), c.target) << c.stored;
        EXPECT_EQ(app::readShowDataNum(keys), c.count) << c.stored;
    }
}

TEST(DiaryNumbers, NumberDialogsTakeShortNumbersAndClampThem) {
    struct Case {
        const char* typed;
        std::optional<double> number;
    };
    // Nine characters pass and ten are refused. "-5" is accepted as a number here and is raised to
    // 0 by the clamp afterwards.
    for (const Case& c : {Case{"", {}}, Case{"abc", {}}, Case{"123456789", 123456789}, Case{"1234567890", {}},
                          Case{"62.5", 62.5}, Case{"-5", -5}, Case{"1.2.3", {}}}) {
        EXPECT_EQ(app::acceptedNumber(c.typed), c.number) << c.typed;
    }
    // The daily target is held between 0 and 10000 and the number of days between 3 and 100;
    // values inside pass unchanged.
    EXPECT_EQ(app::clampDailyKcal(50000), 10000);
    EXPECT_EQ(app::clampDailyKcal(-5), 0);
    EXPECT_EQ(app::clampDailyKcal(1800), 1800);
    EXPECT_EQ(app::clampShowDataNum(1), 3);
    EXPECT_EQ(app::clampShowDataNum(500), 100);
    EXPECT_EQ(app::clampShowDataNum(30), 30);
}

TEST(DiaryNumbers, TextLimitsCountBytes) {
    // Ten characters of three bytes each in UTF-8, so exactly 30 bytes.
    const std::string tenChinese = "一二三四五六七八九十";
    struct Case {
        std::string text;
        bool kcal;
        bool mealText;
        bool dayName;
    };
    // A calorie text takes 1 to 9 bytes, a day name 1 to 30, and a meal text up to 30 including
    // none. One more Chinese character makes 33 bytes and fails, just as 31 letters do, though it
    // is only the eleventh character.
    const Case cases[] = {
        {"", false, true, false},
        {"123456789", true, true, true},
        {"1234567890", false, true, true},
        {tenChinese, false, true, true},
        {tenChinese + "一", false, false, false},
        {std::string(30, 'a'), false, true, true},
        {std::string(31, 'a'), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::acceptsKcal(c.text), c.kcal) << c.text;
        EXPECT_EQ(app::acceptsMealText(c.text), c.mealText) << c.text;
        EXPECT_EQ(app::acceptsDayName(c.text), c.dayName) << c.text;
    }
}

TEST(DiaryNumbers, ADayIsNamedByMonthAndDayWithoutZeros) {
    // The year is set but does not appear in the name, so the same date in two years gives the
    // same name.
    engine::LocalDateTime date;
    date.year = 2024;
    date.month = 3;
    date.day = 7;
    EXPECT_EQ(app::dayNameOf(date), "3/7");
    date.month = 11;
    date.day = 30;
    EXPECT_EQ(app::dayNameOf(date), "11/30");
}

TEST(MealEntries, DefaultNamesFollowThePositionAndStoredFieldsRoundTrip) {
    // Holds a calorie value as a number, an empty name and an unknown field, three things a stored
    // file may contain.
    const engine::Json stored = {{"kcal", 350}, {"name", ""}, {"photo", "a.png"}};
    const app::MealEntry meal = app::mealFromJson(stored);
    EXPECT_EQ(meal.kcal, "350") << "a number is taken as its text";
    EXPECT_EQ(app::shownMealName(meal, 2), "第 2 餐") << "an empty name";
    EXPECT_EQ(app::shownMealName(app::mealFromJson({{"kcal", "1"}}), 3), "第 3 餐") << "no name";
    EXPECT_EQ(app::shownMealName(app::mealFromJson({{"kcal", "1"}, {"name", "早餐"}}), 1), "早餐");
    // The calories go back as text, and the empty name is written because it was there. The check
    // below shows the contrast: a field that was absent stays absent.
    EXPECT_EQ(app::mealToJson(meal), (engine::Json{{"kcal", "350"}, {"name", ""}, {"photo", "a.png"}}))
        << "a field we do not use stays";
    EXPECT_EQ(app::mealToJson(app::mealFromJson({{"kcal", "5"}})), (engine::Json{{"kcal", "5"}}))
        << "a new meal holds kcal alone";
}

} // namespace
