/*
 * Takes pictures of the colour and icon grids on a full stage, in the default and a dark theme.
 * The fixture prepares the edition, the colour and the scenes; each test then stores its data,
 * opens a grid and checks for a caption before taking the shot.
 */
#include "app/StoredKeys.h"
#include "app/startup/CustomBanks.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

namespace keys = app::keys;

// The settings scene leads here; until it does, the test goes there itself and keeps the
// pictures of both grids.
struct ChooserShot : ::testing::Test {
    QtAppStage stage;

    ChooserShot() {
        stage.state.topBgY = 33;
        stage.state.editionRecord = app::editionRecordOf(app::Edition::Veltrano);
        app::completeEditionRecord(stage.state.editionRecord);
        stage.state.rgb1 = 0.349;
        stage.state.rgb2 = 0.615;
        stage.state.rgb3 = 0.87;
        app::registerScenes(stage.context);
    }
    void open(int select) {
        stage.state.UI_settingSelect = select;
        // A test may open the chooser twice in a row, so the old scene is removed to have the new
        // one built for the new selection.
        stage.stage.runtime.scenes().removeScene("UI_setting1");
        stage.stage.runtime.scenes().gotoScene("UI_setting1");
        stage.driver.runUntilIdle();
    }
};

TEST_F(ChooserShot, ColoursWithSomeOpenedAndIconsFresh) {
    // The reward alone opens 8 colours, 5 + 600 / 200, and the star table adds to it, yet some
    // stay locked for the picture.
    stage.keys.writeKey(keys::kRewardStarNum, 600);
    stage.tables.writeTableFile({{"starCount", 200}}, keys::starCountFile("math2"));
    open(1);
    ASSERT_TRUE(stage.driver.topmostSeenText("待解鎖顏色"));
    stage.shot("UI_setting1-colours");

    // Type 3 is the fourth icon, which 600 stars already open (1 + 3).
    stage.keys.writeKey(keys::kStarType, 3);
    open(2);
    ASSERT_TRUE(stage.driver.topmostSeenText("待解鎖圖示"));
    stage.shot("UI_setting1-icons");
}

TEST_F(ChooserShot, ColoursInTheDarkTheme) {
    // The theme value and the display's background are separate settings, and both are in place
    // before the scene is built.
    stage.state.mainBgColor = 0.05;
    stage.display().setDefaultBackground(engine::Color::bytes(25, 28, 40));
    open(1);
    ASSERT_TRUE(stage.driver.topmostSeenText("主題顏色"));
    stage.shot("UI_setting1-colours-dark");
}

} // namespace
