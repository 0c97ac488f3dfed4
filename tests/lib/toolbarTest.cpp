/*
 * Draws the tab bar over a scene, taps its tabs and records which scenes are shown and which lines
 * are printed. The fixture registers the scenes before any test moves to one. openOn goes to the
 * scene first, because the bar is drawn into that scene's view, and clears both records last, so
 * that a test sees only what its own tap caused.
 */
#include "app/lib/view/toolbar.h"

#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>

namespace {

// The tab bar drawn into the view of the scene of its `selected` tab.
struct TabBar : ::testing::Test {
    AppRig rig{AppRig::Pictures::app};
    std::vector<std::string> shown;

    TabBar() {
        rig.useStartColour();
        // The room kept free at the bottom, from which the expected tab positions are worked out.
        rig.state.bottomHeight = 20;
        app::registerScenes(rig.context);
        rig.engine.runtime.scenes().addShownListener(
            [this](const std::string& name) { shown.push_back(name); });
    }
    void openOn(const std::string& scene, int selected) {
        rig.go(scene);
        app::toolbar::addToolbar(rig.context, selected, rig.engine.runtime.scenes().scene(scene)->view());
        shown.clear();
        rig.engine.lines.clear();
    }
};

TEST_F(TabBar, EachTabGoesToItsSceneButTheSelectedOne) {
    struct Case {
        std::string tab;
        std::string scene;
    };
    const std::vector<Case> cases = {
        {"單字", "level0"}, {"考古題", "more"}, {"搜尋", "dic"}, {"測驗", "dicOnline"}};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        for (int selected = 1; selected <= 4; ++selected) {
            // No tab leads to pastExam0, so a tab that works always has a different scene to show,
            // whichever one is marked as selected.
            openOn("pastExam0", selected);
            ASSERT_TRUE(rig.driver.tap(cases[index].tab));
            rig.driver.runUntilIdle();
            // The number is printed even for the selected tab, which then goes nowhere.
            EXPECT_EQ(rig.engine.lines.front(), std::to_string(index + 1)) << "the tab's number is printed";
            if (static_cast<int>(index) + 1 == selected) {
                EXPECT_TRUE(shown.empty()) << cases[index].tab;
            } else {
                ASSERT_FALSE(shown.empty()) << cases[index].tab;
                // Only the first scene shown is compared, whatever may follow it.
                EXPECT_EQ(shown.front(), cases[index].scene) << cases[index].tab;
            }
        }
    }
}

TEST_F(TabBar, FourTabsAlongTheBottomWithTheSelectedOneMarked) {
    openOn("more", 2);
    for (int tab = 1; tab <= 4; ++tab) {
        const auto found = rig.driver.findId("tab" + std::to_string(tab));
        ASSERT_EQ(found.size(), 1u);
        // Four widths of 80 fill the 320 across, with centres at 40, 120, 200 and 280.
        EXPECT_DOUBLE_EQ(found.front().x, 80.0 * tab - 40);
        EXPECT_DOUBLE_EQ(found.front().width, 80);
        EXPECT_DOUBLE_EQ(found.front().height, 40);
        // Half the height of 40 leads from the centre, 450, to the lower edge at 470.
        EXPECT_DOUBLE_EQ(found.front().y + 20, 480 - 20 + 10)
            << "the lower edge lies 10 below the room kept free";
    }
    const auto label = rig.driver.topmostVisibleText("考古題");
    ASSERT_TRUE(label);
    // The label sits 5 above the centre of its tab, at 445.
    EXPECT_DOUBLE_EQ(label->y, 470 - 20 - 5);
}

} // namespace
