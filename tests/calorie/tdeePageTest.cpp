/*
 * Checks the calculator page reached through the settings overlay: its defaults, the taps that
 * pick sex and activity, the dialogs for the body values, and what is kept in tdeeData.json. A
 * test that needs a prepared file writes it before openPage(), because the record is read on the
 * way there and then held in memory. From then on an accepted change shows up both in the texts
 * and in the file. Which choice is picked is read from its alpha, 1 when lit and 0.3 when dimmed.
 */
#include "CalorieRig.h"

#include <gtest/gtest.h>

namespace {

struct TdeePage : ::testing::Test, CalorieRig {
    void openPage() {
        openList();
        ASSERT_TRUE(tapId("info"));
        ASSERT_TRUE(tap("每日消耗總熱量計算機"));
    }
    double alpha(std::string_view shown) const {
        const auto found = text(shown);
        // A text that is not found gives -1, which matches neither 1 nor 0.3, so the comparison
        // fails instead of reading an empty optional.
        return found ? found->alpha : -1;
    }
    engine::Json file() const { return rig.file("tdeeData.json"); }
    void tapArea(int id) { ASSERT_TRUE(tapId("tdee" + std::to_string(id))); }
};

TEST_F(TdeePage, TheFirstOpeningShowsAndStoresTheDefaults) {
    openList();
    ASSERT_TRUE(tapId("info"));
    EXPECT_EQ(file(), (engine::Json{{"sex", 0}, {"age", 20}, {"height", 150}, {"weight", 50}, {"move", 1.2}}))
        << "written when the overlay opens, before the page is shown";
    const auto male = text("男");
    ASSERT_TRUE(male);
    EXPECT_EQ(male->x, 320 + 120) << "one screen to the right";
    ASSERT_TRUE(tap("每日消耗總熱量計算機"));
    EXPECT_EQ(text("男")->x, 120) << "the overlay moved over at once";
    EXPECT_EQ(alpha("男"), 1);
    EXPECT_DOUBLE_EQ(alpha("女"), 0.3);
    EXPECT_EQ(alpha("無運動：久坐"), 1);
    EXPECT_DOUBLE_EQ(alpha("輕度運動：運動1-2天/週"), 0.3);
    EXPECT_DOUBLE_EQ(alpha("超高度運動：運動員，每天運動2次"), 0.3);
    EXPECT_TRUE(text("20 歲"));
    EXPECT_TRUE(text("150 公分"));
    EXPECT_TRUE(text("50 公斤"));
    EXPECT_TRUE(text("基礎代謝率(BMR)：1365"));
    // 1365 × 1.2 = 1638 exactly, so rounding plays no part here.
    EXPECT_TRUE(text("每日消耗總熱量(TDEE)：1638"));
}

TEST_F(TdeePage, SexAndActivityTapsRefreshAndStore) {
    openPage();
    tapArea(2);
    EXPECT_TRUE(text("基礎代謝率(BMR)：1311"));
    // 1311 × 1.2 = 1573.2 is shown as 1574: the product is rounded up, not to the nearest number.
    EXPECT_TRUE(text("每日消耗總熱量(TDEE)：1574"));
    EXPECT_EQ(alpha("女"), 1);
    EXPECT_DOUBLE_EQ(alpha("男"), 0.3);
    EXPECT_EQ(file()["sex"], 1);
    // Back to the first sex, so the next total starts from 1365 again: 1365 × 1.9 = 2593.5, shown
    // as 2594.
    tapArea(1);
    tapArea(13);
    EXPECT_TRUE(text("每日消耗總熱量(TDEE)：2594"));
    EXPECT_EQ(alpha("超高度運動：運動員，每天運動2次"), 1);
    EXPECT_DOUBLE_EQ(alpha("無運動：久坐"), 0.3);
    EXPECT_EQ(file()["move"], 1.9);
    EXPECT_EQ(file()["sex"], 0);
}

TEST_F(TdeePage, BodyValuesAreClampedAndShownAsStored) {
    openPage();
    struct Case {
        int area;
        const char* typed;
        const char* key;
        double stored;
        const char* shown;
    };
    // Age 0 is raised to 1, height 5000 is cut to 1000, and a weight with a fraction is kept as
    // typed.
    for (const Case& c : {Case{4, "0", "age", 1, "1 歲"}, Case{6, "5000", "height", 1000, "1000 公分"},
                          Case{8, "62.5", "weight", 62.5, "62.5 公斤"}}) {
        tapArea(c.area);
        ASSERT_TRUE(dialogOpen()) << c.key;
        EXPECT_TRUE(text("提示"));
        enter(c.typed);
        EXPECT_FALSE(dialogOpen()) << c.key;
        EXPECT_EQ(file()[c.key], c.stored) << c.key;
        EXPECT_TRUE(text(c.shown)) << c.key;
        EXPECT_FALSE(driver().focusedInput());
    }
}

TEST_F(TdeePage, BadTextLeavesTheDialogOpenAndTheRecordAsItWas) {
    openPage();
    tapArea(4);
    EXPECT_TRUE(text("請輸入年齡"));
    ASSERT_TRUE(tap("送出"));
    EXPECT_TRUE(dialogOpen()) << "empty text";
    enter("1234567890");
    EXPECT_TRUE(dialogOpen()) << "ten bytes";
    enter(".");
    EXPECT_EQ(file()["age"], 20);
    EXPECT_TRUE(text("20 歲"));
}

TEST_F(TdeePage, AFactorOutsideTheFiveLightsTheNextRowAndCountsAsStored) {
    // Only the factor is in the file; the total below still rests on 1365, so the other values
    // come from the defaults.
    rig.tables.writeTableFile({{"move", 1.3}}, "tdeeData.json");
    openPage();
    EXPECT_EQ(alpha("輕度運動：運動1-2天/週"), 1);
    EXPECT_DOUBLE_EQ(alpha("無運動：久坐"), 0.3);
    EXPECT_TRUE(text("每日消耗總熱量(TDEE)：1775")) << "1365 × 1.3 = 1774.5, rounded up";
}

TEST_F(TdeePage, LeavingByTheBackdropAndComingBackKeepsTheRecordInHand) {
    openPage();
    tapArea(2);
    // Changes the file behind the page's back: a second read would show 99 instead of 20 and lose
    // the sex just picked.
    rig.tables.writeTableFile({{"age", 99}}, "tdeeData.json");
    tapAt(5, 475); // the page's backdrop, outside its panel
    EXPECT_EQ(text("顯示的資料數量")->x, 160) << "back on the settings panel";
    ASSERT_TRUE(tap("每日消耗總熱量計算機"));
    EXPECT_TRUE(text("20 歲")) << "not read again from the file";
    EXPECT_EQ(alpha("女"), 1);
}

TEST_F(TdeePage, TheCalculatorLeavesTheTargetAndTheListAlone) {
    store({{"3/7", {"100"}}});
    openPage();
    engine::Scene* before = listScene();
    tapArea(8);
    enter("70");
    tapAt(5, 475);
    tapAt(160, 450); // closes the overlay
    EXPECT_EQ(listScene(), before) << "not reloaded";
    EXPECT_EQ(key("dailyKcal"), "0");
    EXPECT_EQ(key("showDataNum"), "0");
}

} // namespace
