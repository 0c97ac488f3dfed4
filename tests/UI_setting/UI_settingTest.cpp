/*
 * Drives the appearance menu through its real scene: stored choices must show up as previews, and
 * taps must lead to the right chooser or back to the settings. The fixture finds objects by id and
 * taps the back button by position, after which the loop runs until idle.
 */
#include "app/StoredKeys.h"
#include "support/PageRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace keys = app::keys;

constexpr double kBackX = 20;
// The middle of a bar 33 high that starts at 20, so 36.5.
constexpr double kBarMiddle = 20 + 33 / 2.0;

struct Appearance : ::testing::Test {
    PageRig rig;

    testhost::FoundObject withId(std::string_view id) const {
        const auto found = rig.driver.findId(id);
        // An ASSERT can't be used in a function that returns a value, so a wrong count is recorded
        // and an empty object returned instead of reading a missing front.
        EXPECT_EQ(found.size(), 1U) << id;
        return found.empty() ? testhost::FoundObject{} : found.front();
    }
    void back() {
        rig.driver.tapAt(kBackX, kBarMiddle);
        rig.driver.runUntilIdle();
    }
};

TEST_F(Appearance, TwoRowsShowTheCurrentChoices) {
    rig.keys.writeKey(keys::kStarType, 4);
    rig.go("UI_setting");
    EXPECT_TRUE(rig.driver.topmostSeenText("外觀設定"));
    const auto colourRow = rig.driver.topmostSeenText("背景顏色");
    const auto starRow = rig.driver.topmostSeenText("星星圖示");
    ASSERT_TRUE(colourRow && starRow);
    EXPECT_DOUBLE_EQ(colourRow->y, 53 + 100);
    EXPECT_DOUBLE_EQ(starRow->y, 53 + 200);
    EXPECT_EQ(withId("colourPreview").fill, (engine::Color{89 / 255.0, 157 / 255.0, 222 / 255.0, 1}));
    // The stored type counts from 0 and the files carry odd numbers: type 4 gives 2 * 4 + 1 = 9.
    EXPECT_EQ(withId("starPreview").object.state().file, "images/star9.png");
    EXPECT_EQ(rig.state.previousPage, "setting");
    EXPECT_TRUE(rig.printed("Scene : UI_setting"));
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"UI_setting"});

    rig.keys.writeKey(keys::kStarType, "0");
    // Leaves the menu so that the next go enters it again with the newly stored type.
    rig.go("first");
    rig.go("UI_setting");
    EXPECT_EQ(withId("starPreview").object.state().file, "images/star1.png");
}

TEST_F(Appearance, EachRowOpensItsChooserWhoseBackLeadsToTheSettings) {
    struct Case {
        std::string row;
        int select;
        std::string title;
    };
    for (const auto& c : std::vector<Case>{{"背景顏色", 1, "主題顏色"}, {"星星圖示", 2, "星星圖示"}}) {
        rig.go("UI_setting");
        ASSERT_TRUE(rig.driver.tap(c.row)) << c.row;
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.driver.currentScene(), "UI_setting1") << c.row;
        EXPECT_EQ(rig.state.UI_settingSelect, c.select);
        EXPECT_TRUE(rig.driver.topmostSeenText(c.title)) << c.row;
        // Back from a chooser skips the menu it was opened from and ends in "setting", so the loop
        // enters the menu afresh for each case.
        back();
        EXPECT_EQ(rig.driver.currentScene(), "setting") << "not back to the menu";
    }
}

TEST_F(Appearance, TheBackButtonLeadsToTheSettings) {
    rig.go("UI_setting");
    back();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
}

} // namespace
