#include "app/StoredKeys.h"
#include "app/colorPicker/view/colorPicker.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// No scene of this edition leads to the appearance menu or opens the colour picker, so the
// test goes there itself and keeps their pictures: the menu, and the picker opened over it.
TEST(UI_settingShot, TheMenuAndThePickerOverIt) {
    QtAppStage stage;
    stage.state.topBgY = 33;
    stage.state.rgb1 = 0.349;
    stage.state.rgb2 = 0.615;
    stage.state.rgb3 = 0.87;
    stage.keys.writeKey(app::keys::kStarType, 5);
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("UI_setting");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostSeenText("外觀設定"));
    stage.shot("UI_setting");

    app::colorPicker::show(stage.context, {}, {0.349, 0.615, 0.87, 1});
    stage.driver.advance(500);
    ASSERT_FALSE(stage.driver.findId("colorPicker").empty());
    stage.shot("colorPicker");
}

} // namespace
