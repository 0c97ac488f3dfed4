#include "app/StoredKeys.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

namespace keys = app::keys;

// The settings scene leads here; until it does, the test goes there itself and keeps the
// pictures, some milestones reached and a track part filled.
TEST(AchievementShot, SomeMilestonesReachedInBothThemes) {
    for (bool dark : {false, true}) {
        QtAppStage stage;
        stage.state.topBgY = 33;
        stage.state.rgb1 = 0.349;
        stage.state.rgb2 = 0.615;
        stage.state.rgb3 = 0.87;
        if (dark) {
            stage.state.mainBgColor = 0.05;
            stage.display().setDefaultBackground(engine::Color::bytes(25, 28, 40));
        }
        stage.state.sumUsedTime = "12600000"; // 3.5 hours
        stage.keys.writeKey(keys::kSumRightNum, 375);
        stage.keys.writeKey(keys::kSumAllNum, 4200);
        stage.keys.writeKey(keys::kStarType, 2);
        app::registerScenes(stage.context);
        stage.stage.runtime.scenes().gotoScene("achievement");
        stage.driver.runUntilIdle();
        ASSERT_TRUE(stage.driver.topmostSeenText("3.5 小時"));
        stage.shot(dark ? "achievement-dark" : "achievement");
    }
}

} // namespace
