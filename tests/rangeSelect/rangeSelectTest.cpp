/*
 * Plays the year picker through taps and drags and reads back what is drawn. A fixture fills the
 * state, registers the scenes and opens the picker on a given paper list. A tap on a button makes
 * it the current one and opens a wheel with a cover around it; a touch on the cover ends the pick
 * and puts the wheel's value on that button. The wheel is held in a view state field shared
 * through the context, which must be empty again once the wheel has closed.
 */
#include "Rows.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using rangeSelect::paperRow;
using rangeSelect::paperRows;

constexpr std::string_view kNoYear = "請選擇年份";
constexpr double kButton1Y = 105;
constexpr double kButton2Y = 185;
// The wheel's top; its middle row, the chosen one, lies 64 to 96 below it.
constexpr double kWheelTop = 320;

// The picker of bank 學測國文 in the light theme.
struct RangeSelect : ::testing::Test {
    AppRig rig{AppRig::Pictures::app};

    RangeSelect() {
        rig.useTitleBar();
        rig.useStartColour();
        rig.state.select0 = "國文";
        rig.state.select1 = "學測國文";
        app::registerScenes(rig.context);
    }

    void open(const app::PaperList& ccc) {
        rig.state.ccc = ccc;
        rig.go("rangeSelect");
    }
    bool shows(std::string_view text) const { return rig.driver.topmostVisibleText(text).has_value(); }
    // Gives -1 when no button has the id. The tests expect 1 or 0.6, so a missing button fails the
    // comparison instead of reading from an empty list.
    double buttonAlpha(int number) const {
        const auto found = rig.driver.findId("yearButton" + std::to_string(number));
        return found.empty() ? -1 : found.front().alpha;
    }
    // The text drawn on a button: the visible text centred on its height.
    std::string buttonText(double y) const {
        // Works from the visible texts back to the objects that draw them. Height and centre must
        // match exactly, so a wheel row with the same year lower down is not taken for the
        // button's text.
        for (const std::string& text : rig.driver.visibleTexts()) {
            for (const auto& found : rig.driver.findText(text)) {
                if (found.visible && found.y == y && found.x == 160)
                    return text;
            }
        }
        return "<none>";
    }
    // Both conditions count: the field may be empty, or may still hold a wheel that has been
    // removed from the screen.
    bool wheelOpen() const {
        return rig.context.viewState.pickerWheel && !rig.context.viewState.pickerWheel.isRemoved();
    }
};

TEST_F(RangeSelect, ShowsTheTwoButtonsAroundTheWordTo) {
    // Entering from another scene gives the picker something to remove, which the check on the
    // existing scenes relies on.
    rig.go("setting");
    open(paperRows({"113", "112", "111"}));
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"rangeSelect"})
        << "the scene it came from goes";
    EXPECT_TRUE(shows("範圍選擇111 年考古題學測國文"));
    const auto to = rig.driver.topmostVisibleText("至");
    ASSERT_TRUE(to);
    EXPECT_EQ(to->x, 160);
    EXPECT_EQ(to->y, 145);
    EXPECT_EQ(buttonText(kButton1Y), kNoYear);
    EXPECT_EQ(buttonText(kButton2Y), kNoYear);
    EXPECT_EQ(buttonAlpha(1), 1) << "button 1 starts as the current one";
    EXPECT_DOUBLE_EQ(buttonAlpha(2), 0.6);
    EXPECT_FALSE(wheelOpen());
    // The page to go back to is the home scene, although the picker was entered from the settings.
    EXPECT_EQ(rig.state.previousPage, "level0");
}

TEST_F(RangeSelect, APickGoesOntoTheTappedButtonOnly) {
    open(paperRows({"113", "112", "112", "111"}));
    rig.driver.tapAt(165, kButton2Y);
    EXPECT_EQ(buttonAlpha(2), 1);
    EXPECT_DOUBLE_EQ(buttonAlpha(1), 0.6);
    ASSERT_TRUE(wheelOpen());
    EXPECT_EQ(rig.context.viewState.pickerWheel.value(), "113 年考古題年 (最新)")
        << "the wheel opens on its first entry";
    EXPECT_TRUE(shows("112 年考古題年"));
    EXPECT_TRUE(shows("111 年考古題年 (最舊)"));

    // The chosen row spans 384 to 416, so a tap at 421 hits the row below it and turns the wheel
    // by one, from 113 to 112.
    rig.driver.tapAt(160, kWheelTop + 96 + 5); // the row below the chosen one
    ASSERT_TRUE(wheelOpen()) << "a touch on the wheel turns it and leaves it open";
    rig.driver.tapAt(160, 150); // on the cover
    EXPECT_FALSE(wheelOpen());
    EXPECT_FALSE(rig.context.viewState.pickerWheel) << "the shared field is cleared";
    EXPECT_FALSE(shows("111 年考古題年 (最舊)"));
    // The two 112 rows were merged, so 112 is the middle one of three entries and carries no mark.
    EXPECT_EQ(buttonText(kButton2Y), "112 年考古題年");
    EXPECT_EQ(buttonText(kButton1Y), kNoYear);

    rig.driver.tapAt(165, kButton1Y);
    ASSERT_TRUE(wheelOpen()) << "the cover went with the wheel, so button 1 takes the tap";
    EXPECT_EQ(buttonAlpha(1), 1);
    EXPECT_DOUBLE_EQ(buttonAlpha(2), 0.6);
    // Starts at 400, in the middle of the chosen row, and ends 64 higher. That is two rows of 32,
    // from 113 past 112 to 111. The tap after it lands on the cover and ends the pick.
    rig.driver.drag(160, kWheelTop + 80, 160, kWheelTop + 80 - 64, 300);
    rig.driver.tapAt(300, 60);
    EXPECT_EQ(buttonText(kButton1Y), "111 年考古題年 (最舊)");
    EXPECT_EQ(buttonText(kButton2Y), "112 年考古題年");
}

TEST_F(RangeSelect, TheCoverTakesTheTouchThatClosesTheWheel) {
    open(paperRows({"113", "112"}));
    rig.driver.tapAt(165, kButton2Y);
    ASSERT_TRUE(wheelOpen());
    rig.driver.tapAt(165, kButton1Y); // over button 1, under the cover
    EXPECT_FALSE(wheelOpen());
    EXPECT_EQ(buttonAlpha(2), 1) << "button 1 did not get the touch";
    // The closing touch still makes the pick: the wheel was never turned, so button 2 gets its
    // first entry.
    EXPECT_EQ(buttonText(kButton2Y), "113 年考古題年 (最新)");
}

TEST_F(RangeSelect, ACoverWithoutAWheelOnlyGoes) {
    open(paperRows({"113", "112"}));
    rig.driver.tapAt(165, kButton1Y);
    // Takes the wheel away while its cover stays, so the cover's touch finds no value to put on
    // the button and the prompt must remain.
    rig.context.viewState.pickerWheel.removeSelf();
    rig.context.viewState.pickerWheel = {};
    rig.driver.tapAt(160, 150);
    EXPECT_EQ(buttonText(kButton1Y), kNoYear);
    // A cover left behind would take this tap, and no wheel would open.
    rig.driver.tapAt(165, kButton2Y);
    EXPECT_TRUE(wheelOpen()) << "the cover is gone";
}

TEST_F(RangeSelect, ABankWithoutPapersSaysSo) {
    // The list is not empty, but its one row belongs to another bank than select1, so no year is
    // left to offer.
    open({paperRow("113", "指考國文")});
    EXPECT_TRUE(shows("範圍選擇"));
    EXPECT_TRUE(shows("這個題庫沒有可選擇的年份"));
    EXPECT_FALSE(shows("至"));
    EXPECT_TRUE(rig.driver.findId("yearButton1").empty());
    rig.driver.tapAt(165, kButton1Y);
    EXPECT_FALSE(wheelOpen());
}

TEST_F(RangeSelect, BackGoesHomeAndNothingIsStored) {
    open(paperRows({"113", "112"}));
    // The first tap opens the wheel and the second closes it on its first entry, so a pick has
    // really been made before the folder is checked.
    rig.driver.tapAt(165, kButton1Y);
    rig.driver.tapAt(160, 150);
    ASSERT_NE(buttonText(kButton1Y), kNoYear);
    EXPECT_TRUE(std::filesystem::is_empty(rig.folder.path())) << "a pick writes no file";
    std::vector<std::string> shown;
    // Added only now, after the picker itself has been shown, so the first name collected is the
    // scene that the back button leads to.
    rig.engine.runtime.scenes().addShownListener(
        [&shown](const std::string& name) { shown.push_back(name); });
    rig.driver.tapAt(20, 20 + 33.0 / 2);
    rig.driver.runUntilIdle();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "level0") << "the back button goes to the home scene";
}

} // namespace
