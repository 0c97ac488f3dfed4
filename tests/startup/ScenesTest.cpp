/*
 * Registers the scenes without running start-up, moves from one to the next and asks the driver
 * what exists and what can be read. Each gotoScene is followed by runUntilIdle, so the checks see
 * the finished change.
 */
#include "StartupRig.h"
#include "app/startup/view/registerScenes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// What the user can read: empty texts (e.g. a button's blank label) left out.
std::vector<std::string> readableTexts(const StartupRig& rig) {
    std::vector<std::string> texts;
    for (auto& text : rig.driver.visibleTexts())
        if (!text.empty())
            texts.push_back(text);
    return texts;
}

TEST(Scenes, EachShowsItsNameAndRemovesTheOneBefore) {
    StartupRig rig;
    app::registerScenes(rig.context);
    auto& scenes = rig.engine.runtime.scenes();

    scenes.gotoScene("level1");
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");

    scenes.gotoScene("setting");
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
    // The list of existing scenes holds one name, so level1 was removed and not merely hidden.
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"setting"});
    const auto texts = readableTexts(rig);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "設定"), texts.end()) << "the settings' title";
}

} // namespace
