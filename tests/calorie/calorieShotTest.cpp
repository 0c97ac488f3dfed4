/*
 * Walks through the diary's screens in one run and keeps a picture of four of them: the day list,
 * the settings, the number dialog and the calculator. Each step starts from the screen the step
 * before left open, and a text check ahead of most pictures makes sure the right screen is up.
 */
#include "DiaryFiles.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// Nothing in this edition leads to the diary yet, so the test goes there itself and keeps its
// pictures.
TEST(CalorieShot, DayListSettingsAndCalculator) {
    QtAppStage stage;
    stage.state.topBgY = 33;
    app::registerScenes(stage.context);
    // Stored before the scene is entered, so the list has days to draw.
    DiaryFiles::storeIn(stage.tables, {{"11/14", {"520", "680", "450"}},
                                       {"11/13", {"820", "760", "900"}},
                                       {"11/12", {"2000"}},
                                       {"11/11", {"350", "12.5"}}});
    stage.stage.runtime.scenes().gotoScene("calorie");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("熱量紀錄"));
    stage.shot("calorie-01-days");

    // Found by id, not by a shown text.
    stage.driver.tap(stage.driver.findId("info").front().object);
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("顯示的資料數量"));
    stage.shot("calorie-02-settings");

    // No target was stored, so the button shows the default of 2000.
    stage.driver.tap("2000 大卡");
    stage.driver.advance(100);
    ASSERT_TRUE(stage.driver.topmostVisibleText("請輸入熱量"));
    stage.driver.type("1800");
    stage.driver.runUntilIdle();
    // Taken before the number is sent, so that the picture shows it in the field.
    stage.shot("calorie-03-dialog");
    stage.driver.tap("送出");
    stage.driver.runUntilIdle();

    stage.driver.tap("每日消耗總熱量計算機");
    stage.driver.runUntilIdle();
    stage.driver.tap(stage.driver.findId("tdee2").front().object);
    stage.driver.tap(stage.driver.findId("tdee10").front().object);
    stage.driver.runUntilIdle();
    // With the default age, height and weight, 1311 is the result for female and 1365 the one for
    // male, so the text proves that the choice of sex was taken over.
    ASSERT_TRUE(stage.driver.topmostVisibleText("基礎代謝率(BMR)：1311"));
    stage.shot("calorie-04-tdee");
}

} // namespace
