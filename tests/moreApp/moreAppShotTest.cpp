#include "app/StoredKeys.h"
#include "app/startup/view/registerScenes.h"
#include "app/view/Theme.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// The settings of this build lead to the page of other apps; the test goes there itself and keeps
// its pictures: the list in both themes and the question a row tap asks.
TEST(MoreAppShot, TheListAndItsQuestion) {
    for (bool dark : {false, true}) {
        QtAppStage stage;
        stage.state.topBgY = 33;
        stage.state.rgb1 = 89 / 255.0;
        stage.state.rgb2 = 157 / 255.0;
        stage.state.rgb3 = 222 / 255.0;
        stage.state.editionRecord = app::editionRecordOf(app::Edition::Veltrano);
        if (dark) {
            stage.keys.writeKey(app::keys::kDarkMode, app::kDarkModeOn);
            stage.state.mainBgColor = app::kDarkMainBgColor;
            stage.display().setDefaultBackground(app::themeBackground(stage.state.mainBgColor));
        }
        app::registerScenes(stage.context);
        stage.stage.runtime.scenes().gotoScene("moreApp");
        stage.driver.runUntilIdle();
        ASSERT_TRUE(stage.driver.topmostVisibleText("更多工具"));
        ASSERT_TRUE(stage.driver.topmostVisibleText("Brantoly"));
        stage.shot(dark ? "moreApp-03-dark" : "moreApp-01-list");
        if (dark)
            continue;
        ASSERT_TRUE(stage.driver.tap("Corsavin"));
        stage.driver.runUntilIdle();
        ASSERT_TRUE(stage.driver.topmostVisibleText("是否開啟App Store呢?"));
        stage.shot("moreApp-02-question");
    }
}

} // namespace
