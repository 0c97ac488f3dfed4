/*
 * Stores one day with three meals, opens it from the calorie list, then opens the menu of its
 * second meal. A picture is taken after each of the two steps, once the expected text is known to
 * be visible.
 */
#include "app/startup/view/registerScenes.h"
#include "calorie/DiaryFiles.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// Nothing in this edition leads to the diary yet, so the test goes there itself and keeps its
// pictures.
TEST(Calorie1Shot, MealsAndTheMealMenu) {
    QtAppStage stage;
    stage.state.topBgY = 33;
    app::registerScenes(stage.context);
    stage.tables.writeTableFile({"11/14"}, "calorieDataName.json");
    // The outer array runs parallel to the names file. The second meal has no name, so it appears
    // under its position, the text tapped below.
    stage.tables.writeTableFile(
        engine::Json::array({engine::Json::array({{{"kcal", "520"}, {"name", "早餐"}, {"note", "蛋餅和豆漿"}},
                                                  {{"kcal", "680"}},
                                                  {{"kcal", "450"}, {"name", "晚餐"}}})}),
        "calorieRecord.json");
    stage.stage.runtime.scenes().gotoScene("calorie");
    stage.driver.runUntilIdle();
    stage.driver.tap("11/14");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("蛋餅和豆漿"));
    stage.shot("calorie1-01-meals");

    stage.driver.tap("第 2 餐");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("刪除餐點"));
    stage.shot("calorie1-02-menu");
}

} // namespace
