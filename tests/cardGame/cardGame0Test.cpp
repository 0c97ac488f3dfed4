/*
 * Walks from the colour chooser to the small menu of side tools and checks where each touch or the
 * back key leads. The fixture visits UI_setting1 and then cardGame0 before each test. Full taps go
 * through tapAt, while touch posts one phase at a time, so a press and its release can be checked
 * apart.
 */
#include "support/SideToolsRig.h"

#include <gtest/gtest.h>

namespace {

// The first test ties these heights to the drawn labels, so the taps that reuse them land on the
// buttons.
constexpr double kUpperY = 205;
constexpr double kLowerY = 275;

struct CardGame0 : ::testing::Test, SideToolsRig {
    CardGame0() {
        go("UI_setting1");
        go("cardGame0");
    }
    void touch(engine::TouchPhase phase, double x, double y) {
        rig.engine.runtime.touch().post(phase, x, y, 7);
        driver().runUntilIdle();
    }
};

TEST_F(CardGame0, ShowsTheTwoToolsOverADimAndRemovesTheChooser) {
    EXPECT_EQ(scene(), "cardGame0");
    EXPECT_EQ(rig.state.previousPage, "UI_setting1");
    EXPECT_TRUE(rig.printed("Scene : cardGame0"));
    EXPECT_EQ(driver().existingScenes(), std::vector<std::string>{"cardGame0"});
    const auto upper = driver().topmostVisibleText("熱量計算");
    const auto lower = driver().topmostVisibleText("小遊戲");
    ASSERT_TRUE(upper);
    ASSERT_TRUE(lower);
    EXPECT_EQ(upper->y, kUpperY);
    EXPECT_EQ(lower->y, kLowerY);
}

TEST_F(CardGame0, EachButtonLeadsToItsTool) {
    struct Case {
        double y;
        const char* scene;
    };
    for (const Case& c : {Case{kUpperY, "calorie"}, Case{kLowerY, "cardGame"}}) {
        // Each case needs its own rig, because the tap leaves the menu for the tool.
        SideToolsRig menu;
        menu.go("cardGame0");
        menu.tapAt(160, c.y);
        EXPECT_EQ(menu.scene(), c.scene);
        EXPECT_EQ(menu.rig.state.previousPage, "UI_setting1")
            << c.scene << " leads back to the chooser itself";
    }
}

TEST_F(CardGame0, OnlyATouchEndingOnTheDimGoesBack) {
    touch(engine::TouchPhase::began, 160, 400);
    EXPECT_EQ(scene(), "cardGame0") << "not at the touch's start";
    touch(engine::TouchPhase::ended, 160, 400);
    EXPECT_EQ(scene(), "UI_setting1");
}

TEST_F(CardGame0, ATouchFromAButtonEndingOnTheDimDoesNothing) {
    touch(engine::TouchPhase::began, 160, kUpperY);
    // Leaving the dim takes a touch that also began there; this one began on a button and is let
    // go at y 420, so it neither goes back nor opens the tool.
    touch(engine::TouchPhase::moved, 160, 420);
    touch(engine::TouchPhase::ended, 160, 420);
    EXPECT_EQ(scene(), "cardGame0");
}

TEST_F(CardGame0, TheBackKeyGoesToTheChooser) {
    EXPECT_TRUE(back());
    EXPECT_EQ(scene(), "UI_setting1");
}

} // namespace
