/*
 * Checks the settings overlay above the calorie list: what it shows, how its number dialogs clamp
 * or refuse input, and when closing it rebuilds the list. The fixture stores one day of 1500,
 * opens the list and then the overlay, so a test body starts with the panel up. Input goes in as
 * touches and typing, and results are read both from the visible texts and from the stored keys. A
 * reload of the list shows as a changed scene pointer.
 */
#include "CalorieRig.h"

#include <gtest/gtest.h>

namespace {

struct SettingsOverlay : ::testing::Test, CalorieRig {
    SettingsOverlay() {
        store({{"3/7", {"1500"}}});
        openList();
        // EXPECT, because ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(tapId("info"));
    }
    // A touch that ends on the dim, away from the panel and its button.
    void closeOverlay() { tapAt(160, 450); }
};

TEST_F(SettingsOverlay, ShowsTheCountAndTheTargetAndTakesEveryTouch) {
    EXPECT_TRUE(text("顯示的資料數量"));
    EXPECT_TRUE(text("7 筆"));
    EXPECT_TRUE(text("每日熱量目標"));
    EXPECT_TRUE(text("每日消耗總熱量計算機"));
    ASSERT_TRUE(text("2000 大卡"));
    tapAt(70, 190); // on the panel, beside the values
    EXPECT_TRUE(text("顯示的資料數量")) << "touches on the panel do nothing";
    tapAt(160, 90); // over the first row, outside the panel
    EXPECT_EQ(scene(), "calorie") << "the day below is not opened";
    EXPECT_FALSE(text("顯示的資料數量")) << "the dim closed the overlay";
}

TEST_F(SettingsOverlay, TheTargetDialogClampsStoresAndShowsTheNumberAtOnce) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* shown;
    };
    // 50000 is cut to the upper limit 10000, 0 is accepted as it is, and 1800 passes unchanged.
    for (const Case& c : {Case{"50000", "10000", "10000 大卡"}, Case{"0", "0", "0 大卡"},
                          Case{"1800", "1800", "1800 大卡"}}) {
        // Looked up by the label because the value's own text changes from round to round.
        const auto shownValue = driver().findText("每日熱量目標");
        ASSERT_FALSE(shownValue.empty());
        // The value lies below its label.
        tapAt(160, shownValue.front().y + 27);
        ASSERT_TRUE(dialogOpen()) << c.typed;
        EXPECT_TRUE(text("請輸入熱量"));
        enter(c.typed);
        EXPECT_FALSE(dialogOpen()) << c.typed;
        EXPECT_EQ(key("dailyKcal"), c.stored);
        EXPECT_TRUE(text(c.shown)) << c.typed;
        EXPECT_FALSE(driver().focusedInput());
    }
}

TEST_F(SettingsOverlay, TheDialogIsTitledByTheValueAndRefusesBadText) {
    ASSERT_TRUE(tap("7 筆"));
    EXPECT_TRUE(text("7 筆")) << "the title";
    EXPECT_TRUE(text("請輸入資料數量"));
    ASSERT_TRUE(tap("送出"));
    EXPECT_TRUE(dialogOpen()) << "empty text";
    enter("1234567890");
    EXPECT_TRUE(dialogOpen()) << "ten bytes";
    EXPECT_EQ(key("showDataNum"), "0") << "as the list read it";
    // The refused text is still in the field, so it is emptied before the next number is typed.
    while (driver().backspace())
        driver().runUntilIdle();
    enter("1");
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(key("showDataNum"), "3") << "the count is clamped to 3..100";
    EXPECT_TRUE(text("3 筆"));
}

TEST_F(SettingsOverlay, ClosingAfterAChangeDrawsTheListAgain) {
    engine::Scene* before = listScene();
    ASSERT_TRUE(tap("2000 大卡"));
    enter("0");
    EXPECT_TRUE(text("0 大卡")) << "the overlay shows the 0 stored";
    closeOverlay();
    EXPECT_NE(listScene(), before) << "reloaded";
    EXPECT_FALSE(text("顯示的資料數量"));
    // 2000 - 1500 leaves 500, so the reloaded list counts with the default target, not with 0.
    EXPECT_TRUE(text("- 500")) << "a stored 0 reads back as 2000";
    EXPECT_TRUE(text("2000 大卡"));
}

TEST_F(SettingsOverlay, ClosingWithoutAChangeKeepsTheList) {
    engine::Scene* before = listScene();
    ASSERT_TRUE(tap("2000 大卡"));
    // Typed but not sent, so closing the dialog has to drop it.
    driver().type("5");
    tapAt(160, 450); // the dialog's dim
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(driver().focusedInput());
    EXPECT_TRUE(text("顯示的資料數量")) << "the overlay stays";
    EXPECT_EQ(key("dailyKcal"), "0") << "as the list read it";
    closeOverlay();
    EXPECT_FALSE(text("顯示的資料數量"));
    EXPECT_EQ(listScene(), before) << "not reloaded";
}

TEST_F(SettingsOverlay, TheDialogSlidesUpAsItOpens) {
    ASSERT_TRUE(tap("7 筆"));
    // Read before the clock moves, since the slide is measured from this position.
    const double start = text("請輸入資料數量")->y;
    advance(100);
    EXPECT_EQ(text("請輸入資料數量")->y, start - 60);
}

} // namespace
