#include "app/lib/view/toolbar.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// Nothing in this edition leads to the menu or draws the tab bar, so the test shows the menu
// itself, then with the bar of its tab laid under it, and keeps the pictures.
TEST(MoreShot, MenuAndTabBar) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    stage.state.bottomHeight = 40;
    app::registerScenes(stage.context);
    auto& scenes = stage.stage.runtime.scenes();
    scenes.gotoScene("more");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("其它功能"));
    stage.shot("more-01-menu");

    app::toolbar::addToolbar(stage.context, 2, scenes.scene("more")->view());
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("考古題"));
    stage.shot("more-02-tab-bar");
}

} // namespace
