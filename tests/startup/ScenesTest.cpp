#include "StartupRig.h"
#include "app/scenes/registerScenes.h"

#include <gtest/gtest.h>

namespace {

TEST(Scenes, EachShowsItsNameAndRemovesTheOneBefore) {
    StartupRig rig;
    app::registerScenes(rig.context);
    auto& scenes = rig.engine.runtime.scenes();

    scenes.gotoScene("level0");
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.visibleTexts(), std::vector<std::string>{"level0"});

    scenes.gotoScene("covermenu");
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "covermenu");
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"covermenu"});
    EXPECT_EQ(rig.driver.visibleTexts(), std::vector<std::string>{"covermenu"});
}

} // namespace
