/*
 * Exercises the whole settings scene as a user would: the rig launches the app, opens the settings
 * from the home scene, and taps, drags or presses the back key. Results are read from three
 * places: the drawn objects, the key files and the shared state. The tests cover tick rows, the
 * auto-next mode control, the two picker wheels, dark mode and the ways out of the scene. A
 * wheel's value reaches its key only when the wheel is closed, so tests check the key before and
 * after that. Values to be shown are written before the settings open.
 */
#include "RowLabels.h"
#include "SettingRig.h"
#include "app/view/Theme.h"

#include <gtest/gtest.h>

namespace {

TEST(Setting, FirstVisitShowsTheDefaultsAndWritesTheRowsDefaults) {
    SettingRig rig;
    rig.launch();
    // The first start writes option shuffling off; a new user has never set the rest.
    ASSERT_EQ(rig.keyFile(keys::kSettingRandomAnswer), "1");
    rig.openSettings();

    EXPECT_TRUE(rig.showsText("設定"));
    // The heights are gathered in the order of the expected list, so if they are ascending the
    // rows stand in that order.
    std::vector<double> ys;
    for (const auto& row : kVeltranoRows)
        ys.push_back(rig.driver.findText(row).back().y);
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end())) << "the rows stand in the list's order";

    for (const auto& row : {"黑底模式", "只顯示 5 年內的題目", "自動將答錯的題目加到愛心",
                            "答題後自動跳到下一題", "隨機選項順序", "直接顯示正確答案"})
        EXPECT_FALSE(rig.tickShown(row)) << row;
    // Question order is the one tick shown on a fresh start: its key was never set, which reads as
    // shuffled. Option order would read the same way but for the "1" written at the first start.
    EXPECT_TRUE(rig.tickShown("隨機順序出題"));
    // The count row carries a number where the others have a tick, so inRow finds nothing.
    EXPECT_FALSE(rig.inRow("隨機試題的題數", "tick"));
    // Exactly one match also shows that no wheel is open, as the count wheel would draw a second
    // "80".
    EXPECT_TRUE(rig.driver.findText("80").size() == 1);

    // Nothing has been tapped yet, so these values were written by opening the scene.
    EXPECT_EQ(rig.keyFile(keys::kSettingSelectRangeNum), "5");
    EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestionType), "1");
    EXPECT_EQ(rig.keyFile(keys::kSettingQuizNumber), "80");
    EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestion), "0");
    EXPECT_EQ(rig.state.previousPage, "level0");
    EXPECT_TRUE(rig.printed("Scene : setting"));
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"setting"})
        << "the home scene is removed";
}

// Each tick row writes its on value when its tick was hidden and its off value when shown; a
// stored value other than the two counts as never set, as the scenes acting on it read it.
TEST(Setting, TickRowsWriteTheirKeys) {
    // One row of the table follows a key through two taps. The second tap brings back the first
    // tick state, but not always the first text: "5" for the hearts becomes "1" and then "0".
    struct Case {
        std::string row;
        std::string_view key;
        std::string stored; // "" for never set
        bool shown;
        std::string firstTap;
        std::string secondTap;
    };
    // What an unknown value means depends on the row. "7" for the question order reads as
    // shuffled, so the first tap writes "1", while "5" for the hearts reads as off and the tap
    // writes "1" to turn them on.
    const std::vector<Case> cases = {
        {"隨機順序出題", keys::kSettingRandom, "", true, "1", "0"},
        {"隨機順序出題", keys::kSettingRandom, "1", false, "0", "1"},
        {"隨機順序出題", keys::kSettingRandom, "7", true, "1", "0"},
        {"只顯示 5 年內的題目", keys::kSettingSelectRange, "", false, "1", "0"},
        {"自動將答錯的題目加到愛心", keys::kAutoSaveWrong, "", false, "1", "0"},
        {"自動將答錯的題目加到愛心", keys::kAutoSaveWrong, "5", false, "1", "0"},
        {"自動將答錯的題目加到愛心", keys::kAutoSaveWrong, "不是數字", false, "1", "0"},
        {"答題後自動跳到下一題", keys::kAutoNextQuestion, "1", true, "0", "1"},
        {"隨機選項順序", keys::kSettingRandomAnswer, "1", false, "0", "1"},
        {"隨機選項順序", keys::kSettingRandomAnswer, "0", true, "1", "0"},
        {"直接顯示正確答案", keys::kSettingShowAnswer, "", false, "1", "0"},
        {"直接顯示正確答案", keys::kSettingShowAnswer, "1", true, "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row + " holding \"" + c.stored + "\"");
        SettingRig rig;
        rig.launch();
        // Written after the launch, which sets some keys itself, and before the settings read
        // them.
        if (!c.stored.empty())
            rig.keys.writeKey(c.key, c.stored);
        rig.openSettings();
        EXPECT_EQ(rig.tickShown(c.row), c.shown);
        rig.tapSquare(c.row);
        EXPECT_EQ(rig.keyFile(c.key), c.firstTap);
        EXPECT_EQ(rig.tickShown(c.row), !c.shown);
        rig.tapSquare(c.row);
        EXPECT_EQ(rig.keyFile(c.key), c.secondTap);
        EXPECT_EQ(rig.tickShown(c.row), c.shown);
        EXPECT_EQ(rig.driver.currentScene(), "setting");
    }
}

// The year row shows the stored number of years, the auto-next row its mode and the count row
// the stored count; numbers that read as never set are written as the defaults first.
TEST(Setting, NumberRowsShowTheStoredValues) {
    struct Case {
        std::string years, mode, count;                // stored
        std::string yearRow, autoNextRow, shownCount;  // drawn
        std::string yearsAfter, modeAfter, countAfter; // stored after drawing
    };
    // In the last case none of the three values is usable, so the row labels and the files both
    // fall back to 5 years, mode 1 and 80. The first two cases must come through unchanged, even
    // 35, which the wheel doesn't offer.
    const std::vector<Case> cases = {
        {"7", "2", "35", "只顯示 7 年內的題目", "答對時自動跳到下一題", "35", "7", "2", "35"},
        {"10", "1", "100", "只顯示 10 年內的題目", "答題後自動跳到下一題", "100", "10", "1", "100"},
        {"-3", "9", "很多", "只顯示 5 年內的題目", "答題後自動跳到下一題", "80", "5", "1", "80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years + " " + c.mode + " " + c.count);
        SettingRig rig;
        rig.launch();
        rig.keys.writeKey(keys::kSettingSelectRangeNum, c.years);
        rig.keys.writeKey(keys::kAutoNextQuestionType, c.mode);
        rig.keys.writeKey(keys::kSettingQuizNumber, c.count);
        rig.openSettings();
        EXPECT_TRUE(rig.showsText(c.yearRow));
        EXPECT_TRUE(rig.showsText(c.autoNextRow));
        EXPECT_EQ(rig.driver.findText(c.shownCount).size(), 1u);
        EXPECT_EQ(rig.keyFile(keys::kSettingSelectRangeNum), c.yearsAfter);
        EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestionType), c.modeAfter);
        EXPECT_EQ(rig.keyFile(keys::kSettingQuizNumber), c.countAfter);
    }
}

TEST(Setting, TheModeControlSwitchesTheAutoNextModeOnly) {
    SettingRig rig;
    rig.openSettings();
    auto label = rig.label("答題後自動跳到下一題");
    // The mode control follows the label: the label's centre plus half its width is its right
    // edge, and 0.7 * 35 = 24.5 further on lies the control.
    const double modeX = label.x + label.width / 2 + 0.7 * 35;
    rig.driver.tapAt(modeX, label.y);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestionType), "2");
    EXPECT_TRUE(rig.showsText("答對時自動跳到下一題"));
    // Switching the mode changes the wording only. Whether the app moves on at all is kept in a
    // separate key, which stays "0".
    EXPECT_FALSE(rig.tickShown("答對時自動跳到下一題"));
    EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestion), "0");

    // The point measured on the first wording is used again, as both wordings are ten characters
    // long.
    rig.driver.tapAt(modeX, label.y);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestionType), "1");
    EXPECT_TRUE(rig.showsText("答題後自動跳到下一題"));

    // The auto-next tick of the relabelled row still writes its own key.
    rig.tapSquare("答題後自動跳到下一題");
    EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestion), "1");
    EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestionType), "1");
}

TEST(Setting, ADragOverAControlScrollsTheListAndChangesNothing) {
    SettingRig rig;
    rig.openSettings();
    const auto label = rig.label("答題後自動跳到下一題");
    const double modeX = label.x + label.width / 2 + 0.7 * 35;
    // The drag begins right on the mode control, so a control that acted on the press alone would
    // change the mode.
    rig.driver.drag(modeX, label.y, modeX, label.y - 60, 300);
    rig.driver.advance(3000);
    // Up to 20 of the 60 dragged may be lost and the check still passes, so it doesn't depend on
    // the exact scroll distance.
    EXPECT_LT(rig.driver.findText("答題後自動跳到下一題").back().y, label.y - 40);
    EXPECT_EQ(rig.keyFile(keys::kAutoNextQuestionType), "1");

    const auto year = rig.label("只顯示 5 年內的題目");
    // A tap on this label would open the year wheel. The drag starting there must not.
    rig.driver.drag(year.x, year.y, year.x, year.y + 60, 300);
    rig.driver.advance(3000);
    EXPECT_FALSE(rig.context.viewState.pickerWheel);
}

TEST(Setting, TheCountWheelOpensOnTheStoredCountOrOn80) {
    struct Case {
        std::string stored;
        std::string opensAt;
    };
    // 35 is a valid count but has no place on the wheel, and 0 is below one and reads as 80, so
    // both open at "80".
    for (const Case& c : std::vector<Case>{{"30", "30"}, {"100", "100"}, {"35", "80"}, {"0", "80"}}) {
        SettingRig rig;
        rig.launch();
        rig.keys.writeKey(keys::kSettingQuizNumber, c.stored);
        rig.openSettings();
        const auto count = rig.label("隨機試題的題數");
        // The label's height is taken after label() has scrolled the row into view. A height read
        // earlier could miss the row.
        rig.driver.tapAt(278, count.y);
        rig.driver.runUntilIdle();
        ASSERT_TRUE(rig.context.viewState.pickerWheel) << c.stored;
        EXPECT_EQ(rig.context.viewState.pickerWheel.value(), c.opensAt) << c.stored;
    }
}

TEST(Setting, TheCountWheelStoresItsValueAtTheFirstTouchOutside) {
    SettingRig rig;
    rig.openSettings();
    const auto count = rig.label("隨機試題的題數");
    rig.driver.tapAt(278, count.y);
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.context.viewState.pickerWheel);
    // The wheel lies above every scene, on the bottom of the content area.
    const auto band = rig.driver.topmostVisibleText("80");
    ASSERT_TRUE(band);
    // The wheel is 160 high with five rows of 32, and the chosen value sits in the middle one, 2.5
    // * 32 = 80 below the wheel's top.
    EXPECT_DOUBLE_EQ(band->y, 480 - 160 - rig.state.bottomHeight + 2.5 * 32);
    ASSERT_TRUE(rig.driver.tap("90"));
    // The wheel already reports the new value here although the key still holds the old one. The
    // two agree again only after the touch outside.
    EXPECT_EQ(rig.context.viewState.pickerWheel.value(), "90");
    EXPECT_EQ(rig.keyFile(keys::kSettingQuizNumber), "80") << "nothing stored while the wheel turns";

    // The touch outside lands on the back control, which it does not reach.
    rig.driver.tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
    EXPECT_FALSE(rig.context.viewState.pickerWheel);
    EXPECT_EQ(rig.keyFile(keys::kSettingQuizNumber), "90");
    EXPECT_TRUE(rig.printed("90"));
    EXPECT_TRUE(rig.driver.findText("90").size() == 1) << "the row shows the count; the wheel is gone";
    // The cover is what swallows touches while a wheel is open. Left behind, it would block the
    // whole screen.
    EXPECT_EQ(rig.display().overlayLayer().numChildren(), 0u) << "the cover is gone too";

    // The next touch acts again.
    rig.driver.tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    rig.driver.runUntilIdle();
    // The same point now leads home, which shows that the earlier touch was held back by the wheel
    // and did not simply miss the control.
    EXPECT_EQ(rig.driver.currentScene(), "level0");
}

TEST(Setting, TheTouchThatStoresAWheelDoesNotScrollTheList) {
    SettingRig rig;
    rig.openSettings();
    ASSERT_TRUE(rig.driver.tap("只顯示 5 年內的題目"));
    rig.driver.runUntilIdle();
    const double before = rig.driver.findText("主題顏色").back().y;
    // The whole drag counts as the touch outside: it closes the wheel, and the movement that
    // follows must not reach the list.
    rig.driver.drag(160, 250, 160, 100, 300);
    rig.driver.advance(3000);
    EXPECT_FALSE(rig.context.viewState.pickerWheel);
    // The year wheel opens at 3 whatever is stored, so closing it without turning writes "3" over
    // the default 5.
    EXPECT_EQ(rig.keyFile(keys::kSettingSelectRangeNum), "3");
    EXPECT_DOUBLE_EQ(rig.driver.findText("主題顏色").back().y, before);
}

TEST(Setting, TheYearWheelOpensAtThreeAndItsValueRelabelsTheRow) {
    SettingRig rig;
    rig.launch();
    rig.keys.writeKey(keys::kSettingSelectRangeNum, "7");
    rig.openSettings();
    ASSERT_TRUE(rig.driver.tap("只顯示 7 年內的題目"));
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.context.viewState.pickerWheel);
    // Unlike the count wheel, this one ignores the stored 7 and starts at its first value.
    EXPECT_EQ(rig.context.viewState.pickerWheel.value(), "3");
    rig.touchOutside();
    EXPECT_EQ(rig.keyFile(keys::kSettingSelectRangeNum), "3");
    EXPECT_TRUE(rig.showsText("只顯示 3 年內的題目"));
    EXPECT_EQ(rig.keyFile(keys::kSettingSelectRange), "0") << "choosing the years leaves the tick";

    ASSERT_TRUE(rig.driver.tap("只顯示 3 年內的題目"));
    rig.driver.runUntilIdle();
    // Tapping a value turns the wheel to it, here from 3 to 5, which is where the following drag
    // starts counting.
    ASSERT_TRUE(rig.driver.tap("5"));
    rig.driver.drag(160, 420, 160, 420 - 3 * 32, 300); // three rows on: 8
    EXPECT_EQ(rig.context.viewState.pickerWheel.value(), "8");
    rig.touchOutside();
    EXPECT_EQ(rig.keyFile(keys::kSettingSelectRangeNum), "8");
    EXPECT_TRUE(rig.showsText("只顯示 8 年內的題目"));

    // Ticking the row opens no wheel.
    rig.tapSquare("只顯示 8 年內的題目");
    EXPECT_FALSE(rig.context.viewState.pickerWheel);
    // The square at the row's end and the label are separate controls: the square writes the
    // tick's key, the label opens the wheel.
    EXPECT_EQ(rig.keyFile(keys::kSettingSelectRange), "1");
}

TEST(Setting, LeavingByTheBackKeyStoresTheOpenWheel) {
    SettingRig rig;
    rig.openSettings();
    rig.driver.tap("只顯示 5 年內的題目");
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.driver.tap("4"));
    // A single press does both jobs: it stores the open wheel's 4 and leaves the scene, whereas a
    // touch outside only closes the wheel.
    EXPECT_TRUE(rig.driver.pressKey("back"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_EQ(rig.keyFile(keys::kSettingSelectRangeNum), "4");
    EXPECT_FALSE(rig.context.viewState.pickerWheel);
    // The cover lies above every scene, so it would outlive the settings and block the home scene
    // if leaving did not remove it.
    EXPECT_EQ(rig.display().overlayLayer().numChildren(), 0u);
    // The home scene takes touches at once.
    rig.openSettings();
    EXPECT_TRUE(rig.showsText("只顯示 4 年內的題目"));
}

TEST(Setting, DarkModeRedrawsTheSceneInPlace) {
    SettingRig rig;
    rig.openSettings();
    EXPECT_EQ(rig.display().defaultBackground(), app::themeBackground(1));

    rig.tapSquare("黑底模式");
    EXPECT_EQ(rig.keyFile(keys::kDarkMode), "0.95");
    // The key holds 0.95 and the state the remaining brightness, 1 - 0.95 = 0.05. The check allows
    // a small error because these fractions aren't exact in binary.
    EXPECT_NEAR(rig.state.mainBgColor, 0.05, 1e-9);
    EXPECT_EQ(rig.display().defaultBackground(), engine::Color::bytes(25, 28, 40));
    EXPECT_TRUE(rig.tickShown("黑底模式"));
    EXPECT_EQ(rig.driver.findText("設定").size(), 1u) << "the old view is gone";
    // The redraw is not a scene change: the shown count stays at 1, and the previous page is still
    // the home scene, so the back key keeps working.
    EXPECT_EQ(rig.timesShown("setting"), 1) << "no scene change";
    EXPECT_EQ(rig.driver.currentScene(), "setting");
    EXPECT_EQ(rig.state.previousPage, "level0");
    const auto label = rig.label("隨機順序出題");
    // Theme colours reach the labels too: light and fully opaque in the dark theme, drawn at 0.57
    // in the light one, as checked at the end.
    EXPECT_NEAR(label.fill.r, 0.95, 1e-9) << "labels in the dark theme";
    EXPECT_DOUBLE_EQ(label.alpha, 1);

    // Back home in the dark theme, and back again: the tick is kept.
    rig.driver.pressKey("back");
    rig.driver.runUntilIdle();
    ASSERT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_NEAR(rig.state.mainBgColor, 0.05, 1e-9);
    rig.openSettings();
    EXPECT_TRUE(rig.tickShown("黑底模式"));

    rig.tapSquare("黑底模式");
    // Switching off stores "0", from which the brightness is 1 - 0 = 1.
    EXPECT_EQ(rig.keyFile(keys::kDarkMode), "0");
    EXPECT_DOUBLE_EQ(rig.state.mainBgColor, 1);
    EXPECT_EQ(rig.display().defaultBackground(), engine::Color::grey(1));
    EXPECT_FALSE(rig.tickShown("黑底模式"));
    EXPECT_DOUBLE_EQ(rig.label("隨機順序出題").alpha, 0.57);
}

TEST(Setting, DarkModeKeyOutsideItsValuesShowsTheLightTheme) {
    SettingRig rig;
    // This key is written before the launch, which openSettings performs itself when no scene is
    // showing yet.
    rig.keys.writeKey(keys::kDarkMode, "5");
    rig.openSettings();
    // 1 - 5 is never worked out: a value other than the two known ones gives full brightness, and
    // with the tick hidden the next tap writes "0.95".
    EXPECT_DOUBLE_EQ(rig.state.mainBgColor, 1);
    EXPECT_FALSE(rig.tickShown("黑底模式"));
    rig.tapSquare("黑底模式");
    EXPECT_EQ(rig.keyFile(keys::kDarkMode), "0.95");
    EXPECT_NEAR(rig.state.mainBgColor, 0.05, 1e-9);
}

TEST(Setting, RowsLeadToTheirScenesWhichLeadBack) {
    struct Case {
        std::string row;
        std::string scene;
        // Two rows lead to the same scene, and this number in the shared state tells it which of
        // them was tapped: 1 for the colour, 2 for the star. The other rows leave it at 0.
        int settingSelect;
    };
    for (const Case& c : std::vector<Case>{{"主題顏色", "UI_setting1", 1},
                                           {"星星圖示", "UI_setting1", 2},
                                           {"成就獎勵", "achievement", 0},
                                           {"更多工具", "moreApp", 0}}) {
        SettingRig rig;
        rig.openSettings();
        rig.tapSquare(c.row);
        EXPECT_EQ(rig.driver.currentScene(), c.scene) << c.row;
        EXPECT_EQ(rig.state.UI_settingSelect, c.settingSelect) << c.row;
        EXPECT_FALSE(rig.engine.runtime.scenes().exists("setting"))
            << "the settings go when the next scene is shown";
        EXPECT_TRUE(rig.driver.pressKey("back"));
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.driver.currentScene(), "setting") << c.row;
        // Once on opening and once on the way back. Since the scene was removed in between, the
        // second showing builds it anew.
        EXPECT_EQ(rig.timesShown("setting"), 2);
    }
}

TEST(Setting, TitleBarLeadsHomeAndToTheFeedbackPage) {
    SettingRig rig;
    rig.openSettings();
    ASSERT_TRUE(rig.driver.tap("意見回饋"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "forms");
    rig.driver.pressKey("back");
    rig.driver.runUntilIdle();
    ASSERT_EQ(rig.driver.currentScene(), "setting");

    rig.driver.tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    // The settings had set the previous page to "level0". Arriving home clears it, so no stale way
    // back remains.
    EXPECT_FALSE(rig.state.previousPage);
}

TEST(Setting, TheColourDiscAndTheStarIconShowTheStoredChoice) {
    SettingRig rig;
    rig.keys.writeKey(keys::kStarType, "3");
    rig.openSettings();
    const auto disc = rig.inRow("主題顏色", "rowPicture");
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->fill, app::themeColor(rig.state));
    const auto star = rig.inRow("星星圖示", "rowPicture");
    ASSERT_TRUE(star);
    // The stored number is not the number in the file name: 3 stands for star7.png.
    EXPECT_EQ(star->object.state().file, "images/star7.png");

    // A colour and an icon chosen elsewhere show when the scene is built again.
    rig.go("UI_setting1");
    // The colour is changed directly in the shared state while another scene is showing, and the
    // settings pick it up when they are rebuilt by the go() below.
    rig.state.rgb1 = 1;
    rig.state.rgb2 = 0;
    rig.state.rgb3 = 0;
    rig.keys.writeKey(keys::kStarType, "31");
    rig.go("setting");
    const engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(rig.inRow("主題顏色", "rowPicture")->fill, red);
    EXPECT_EQ(rig.inRow("星星圖示", "rowPicture")->object.state().file, "images/star1.png")
        << "an icon outside 0 to 30 draws the first";
}

} // namespace
