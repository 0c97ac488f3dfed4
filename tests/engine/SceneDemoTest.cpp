/*
 * Plays a small two-scene app from start to finish through the test driver, using visible labels
 * as a user would. Each scene builds its label when it is about to show, and tapping that label
 * asks the scene manager for the other scene. Once shown, a scene removes its predecessor, so
 * coming back builds it again, which the build counters prove.
 */
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>

namespace {

using engine::ScenePhase;

// Two scenes that lead to each other by a tapped label, each removing the one it came from.
class LabelScene : public engine::Scene {
  public:
    LabelScene(engine::Runtime& runtime, std::string label, std::string next, int& builds)
        : runtime_(runtime), label_(std::move(label)), next_(std::move(next)), builds_(builds) {}

    void show(ScenePhase phase) override {
        auto& scenes = runtime_.scenes();
        if (phase == ScenePhase::will) {
            ++builds_;
            auto text = runtime_.display().newText(view(), {label_, 160, 240});
            // The listener runs long after this method has returned, so it holds its own copy of
            // the name.
            auto target = next_;
            text.addTapListener([&scenes, target](const engine::TapEvent&) {
                scenes.gotoScene(target);
                return true;
            });
        } else if (auto previous = scenes.previousName()) {
            // This is the did phase, when the change is complete. The first scene has no
            // predecessor and skips it.
            scenes.removeScene(*previous);
        }
    }

  private:
    engine::Runtime& runtime_;
    std::string label_;
    std::string next_;
    // The counter lives in the test because a rebuilt scene is a new instance and would start its
    // own count at zero.
    int& builds_;
};

TEST(SceneDemo, TwoScenesThroughTheDriver) {
    testhost::TestEngine rig;
    auto& runtime = rig.runtime;
    int homeBuilds = 0;
    int listBuilds = 0;
    runtime.scenes().define(
        "home", [&] { return std::make_unique<LabelScene>(runtime, "開始", "list", homeBuilds); });
    runtime.scenes().define(
        "list", [&] { return std::make_unique<LabelScene>(runtime, "返回", "home", listBuilds); });
    testhost::Driver driver(runtime);

    runtime.scenes().gotoScene("home");
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "home");
    EXPECT_EQ(driver.visibleTexts(), std::vector<std::string>{"開始"});

    ASSERT_TRUE(driver.tap("開始"));
    EXPECT_EQ(driver.currentScene(), "list");
    EXPECT_EQ(driver.existingScenes(), std::vector<std::string>{"list"});
    EXPECT_EQ(driver.visibleTexts(), std::vector<std::string>{"返回"});

    ASSERT_TRUE(driver.tap("返回"));
    EXPECT_EQ(driver.currentScene(), "home");
    EXPECT_EQ(homeBuilds, 2);
    EXPECT_EQ(listBuilds, 1);
    // The label went away with its scene, so the driver finds nothing to tap.
    EXPECT_FALSE(driver.tap("返回"));
}

} // namespace
