/*
 * Drives the menu scene with simulated taps and drags, then checks which scene follows, what
 * selectType is left in the shared state and whether the button sound plays. The fixture registers
 * the scenes and listens for each one shown, collecting the names in a list. Tests go through
 * open() first, so that the list and the audio hold nothing from before the tap.
 */
#include "app/setting/view/PlaceholderScene.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>

namespace {

// The menu in the light theme, with every scene its rows lead to.
struct MoreMenu : ::testing::Test {
    AppRig rig{AppRig::Pictures::app};
    std::vector<std::string> shown;

    MoreMenu() {
        rig.useTitleBar();
        rig.useStartColour();
        app::registerScenes(rig.context);
        auto& scenes = rig.engine.runtime.scenes();
        // Defined only when registerScenes() has not done so, so the feedback row has a target
        // either way.
        if (!scenes.isDefined("forms"))
            scenes.define("forms",
                          [this] { return std::make_unique<app::PlaceholderScene>(rig.context, "forms"); });
        scenes.addShownListener([this](const std::string& name) { shown.push_back(name); });
    }
    void open() {
        rig.go("more");
        // Has to follow the change to the menu, which the listener may record as well.
        shown.clear();
        rig.engine.runtime.audio().stopAll();
        rig.driver.runUntilIdle();
    }
    // Looks at what is playing now, so a tick left from one row would count for the next if open()
    // did not stop the audio.
    bool ticked() {
        for (const auto& playing : rig.engine.runtime.audio().playing())
            if (playing.file == "sound/btn.mp3")
                return true;
        return false;
    }
};

TEST_F(MoreMenu, EachRowGoesWhereItSays) {
    struct Case {
        std::string label;
        std::string scene;
        int selectType;
        bool sound;
    };
    const std::vector<Case> cases = {
        {"學測字彙題庫", "pastExam0", 1, true}, {"指考字彙題庫", "pastExam0", 2, true},
        {"統測字彙題庫", "pastExam0", 3, true}, {"單字查詢", "dic", 0, true},
        {"線上字典", "dicOnline", 0, true},     {"意見回饋", "forms", 0, false},
        {"設定顏色", "setting", 0, false},
    };
    for (const Case& c : cases) {
        // Without this, a row that should leave 0 would inherit the 3 set by the third row.
        rig.state.selectType = 0;
        open();
        EXPECT_TRUE(rig.driver.topmostVisibleText("其它功能"));
        ASSERT_TRUE(rig.driver.tap(c.label)) << c.label;
        rig.driver.runUntilIdle();
        ASSERT_FALSE(shown.empty()) << c.label;
        EXPECT_EQ(shown.front(), c.scene) << c.label;
        EXPECT_EQ(rig.state.selectType, c.selectType) << c.label;
        EXPECT_EQ(ticked(), c.sound) << c.label;
    }
}

TEST_F(MoreMenu, RowsStandOneUnderAnother) {
    open();
    EXPECT_EQ(rig.state.previousPage, "level0");
    // The title bar reaches from 20 to 53, so row 1 lies at 83 and row 7 at 83 + 360 = 443.
    const double top = 20 + 33;
    for (int row = 1; row <= 7; ++row) {
        const auto found = rig.driver.findId("moreRow" + std::to_string(row));
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found.front().y, top + 30 + 60 * (row - 1), 1e-9) << row;
        EXPECT_DOUBLE_EQ(found.front().alpha, 0.5) << row;
    }
}

TEST_F(MoreMenu, ADragThatBeginsOnARowScrollsInstead) {
    // Eleven units up or down must already count as a scroll; the second that follows gives a late
    // scene change time to show.
    for (double by : {-11.0, 11.0}) {
        open();
        const double y = 20 + 33 + 30 + 60 * 2; // row 3
        rig.driver.drag(160, y, 160, y + by, 200);
        rig.driver.advance(1000);
        EXPECT_TRUE(shown.empty()) << by;
        EXPECT_EQ(rig.state.selectType, 0) << by;
    }
}

TEST_F(MoreMenu, BackGoesHomeWithoutASound) {
    open();
    rig.driver.tapAt(20, 20 + 33.0 / 2);
    rig.driver.runUntilIdle();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "level0");
    EXPECT_FALSE(ticked());
}

TEST_F(MoreMenu, TheSceneItCameFromGoes) {
    rig.go("dic");
    rig.go("more");
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"more"});
}

} // namespace
