/*
 * Drives the range picker on a Qt stage and takes a picture of the two buttons, of the turned
 * wheel and of the buttons after a pick. The state is filled before the scene is entered, and the
 * first two pictures are only taken once the expected text is on screen.
 */
#include "Rows.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// No scene of this edition leads to the picker, so the test goes there itself and keeps its pictures.
TEST(RangeSelectShot, ButtonsWheelAndPick) {
    QtAppStage stage;
    stage.state.topBgY = 33;
    stage.state.rgb1 = 89 / 255.0;
    stage.state.rgb2 = 157 / 255.0;
    stage.state.rgb3 = 222 / 255.0;
    stage.state.select0 = "國文";
    stage.state.select1 = "學測國文";
    stage.state.ccc = rangeSelect::paperRows({"113", "112", "111", "110"});
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("rangeSelect");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("至"));
    stage.shot("rangeSelect-01-buttons");

    stage.driver.tapAt(165, 185);
    ASSERT_TRUE(stage.driver.topmostVisibleText("111 年考古題年"));
    // A wheel row is 32 high, so this drag turns the wheel by one row, from 113 to 112, the year
    // expected on the button below.
    stage.driver.drag(160, 400, 160, 368, 300);
    stage.shot("rangeSelect-02-wheel");

    stage.driver.tapAt(160, 150);
    EXPECT_TRUE(stage.driver.topmostVisibleText("112 年考古題年"));
    EXPECT_FALSE(stage.driver.topmostVisibleText("111 年考古題年")) << "the wheel is gone";
    stage.shot("rangeSelect-03-picked");
}

} // namespace
