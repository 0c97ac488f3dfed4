/*
 * Runs app::startUp against prepared stores, screens, platforms and editions, and checks the
 * stored keys, the state and the scenes shown. Whatever start-up reads has to be set on the rig
 * before the call; later steps are reached by advancing the virtual clock. Many tests stop 1 ms
 * before a step and then cross it, which pins the delay exactly: 400 ms for the first scene and
 * 1200 ms for the layout recompute. A second launch is a new rig over the same folder.
 */
#include "app/startup/view/startUp.h"

#include "StartupRig.h"
#include "app/StoredKeys.h"
#include "app/view/Theme.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
namespace keys = app::keys;

// Channels are fractions of 255, and the same three numbers serve for both the stored file and the
// state.
const std::array<double, 3> kStartColour = {89.0 / 255, 157.0 / 255, 222.0 / 255};

TEST(StartUp, FirstRunStepByStep) {
    StartupRig rig;
    // The clock is set before start-up because the random generator is seeded from it during that
    // call.
    rig.engine.clock.setEpochSeconds(1750000000);
    app::startUp(rig.context);

    // Usage counters read, creating their keys.
    for (auto key : {keys::kSumUsedTime, keys::kSumRightNum, keys::kSumAllNum})
        EXPECT_EQ(rig.keyFile(key), "0") << key;
    // The state keeps the counter as text, just as the key file does.
    EXPECT_EQ(rig.state.sumUsedTime, "0");

    // The two first-run writes of the edition record.
    EXPECT_EQ(rig.keyFile(keys::kSettingRandomAnswer), "1");
    EXPECT_EQ(rig.keyFile(keys::kSelect0), "Veltrano");
    EXPECT_FALSE(rig.hasFile(keys::kSettingRandom)); // only the desktop build writes it

    // The custom subject and its banks end the edition's lists.
    const auto& record = rig.state.editionRecord;
    EXPECT_EQ(record.input_titleText.back(), "自訂題庫");
    EXPECT_EQ(record.input_titleText.size(), 7u);
    // The ASSERT ends the test before the indexing below could run past the list. Of 22 entries
    // the custom subject's two banks take the last places, 20 and 21.
    ASSERT_EQ(record.input_level0ccc.size(), 22u);
    EXPECT_EQ(record.input_level0ccc[20].C, "我下載的試題");
    EXPECT_EQ(record.input_level0ccc[21].C, "我製作的試題");

    // Light theme, the start colour seeded and written once more by the colour marker.
    EXPECT_EQ(rig.state.mainBgColor, 1);
    EXPECT_EQ(rig.engine.runtime.display().defaultBackground(), Color::grey(1));
    EXPECT_EQ(rig.tables.readTableFile(keys::kRgbsFile), engine::Json(kStartColour));
    EXPECT_EQ(rig.keyFile(keys::kVersionDate), "20190603");
    EXPECT_DOUBLE_EQ(rig.state.rgb1, kStartColour[0]);
    EXPECT_DOUBLE_EQ(rig.state.rgb2, kStartColour[1]);
    EXPECT_DOUBLE_EQ(rig.state.rgb3, kStartColour[2]);

    // Seeded from the calendar: the same numbers as a generator seeded by hand.
    engine::Random expected(1750000000);
    // Both sides compare their first draw, so a number drawn during start-up would shift the app's
    // sequence and fail this check.
    EXPECT_EQ(rig.engine.runtime.random().integer(1000000), expected.integer(1000000));

    EXPECT_TRUE(rig.printed("Android"));

    // Nothing is shown before 400 ms; then the stored subject, the edition title, is no number.
    rig.driver.advance(399);
    EXPECT_EQ(rig.driver.currentScene(), std::nullopt);
    EXPECT_FALSE(rig.state.isNetWorkConnection);
    // The shown list is compared instead of the current scene, which would reveal covermenu but
    // not the level0 before it.
    rig.driver.advance(1);
    // The home scene comes first and, finding no bank for the title, hands over to the picker.
    EXPECT_EQ(rig.shown, (std::vector<std::string>{"level0", "covermenu"}));
    EXPECT_TRUE(rig.state.isNetWorkConnection);
    EXPECT_EQ(rig.state.LLLLL, std::nullopt);
}

TEST(StartUp, LaterRunKeepsTheUsersChoices) {
    StartupRig rig;
    // These writes play the part of an earlier run; start-up must leave them alone, including the
    // 0 that a first run would set to 1.
    rig.keys.writeKey(keys::kSelect0, "社會");
    rig.keys.writeKey(keys::kOpenTimes, 3);
    rig.keys.writeKey(keys::kSettingRandomAnswer, 0);
    rig.keys.writeKey(keys::kSumUsedTime, 5000);
    app::startUp(rig.context);
    rig.driver.advance(400);

    EXPECT_EQ(rig.keyFile(keys::kSelect0), "社會");
    EXPECT_EQ(rig.keyFile(keys::kSettingRandomAnswer), "0");
    EXPECT_EQ(rig.state.sumUsedTime, "5000");
    // 社會 has banks, so level0 stays, where the edition title of a first run sends the user on to
    // covermenu.
    EXPECT_EQ(rig.driver.currentScene(), "level0");
    EXPECT_TRUE(rig.driver.topmostVisibleText("社會"));
}

TEST(StartUp, DesktopBuildStartsInOrderEveryLaunch) {
    StartupRig rig;
    rig.engine.host.setPlatform("Win");
    // An open count of 7 and both settings at 0 make this a later launch, yet the desktop sets
    // both back to 1.
    rig.keys.writeKey(keys::kOpenTimes, 7);
    rig.keys.writeKey(keys::kSettingRandomAnswer, 0);
    rig.keys.writeKey(keys::kSettingRandom, 0);
    app::startUp(rig.context);

    EXPECT_EQ(rig.keyFile(keys::kSettingRandomAnswer), "1");
    EXPECT_EQ(rig.keyFile(keys::kSettingRandom), "1");
    EXPECT_TRUE(rig.printed("Win"));
    // Without a resume file the desktop starts on the home scene as a phone does.
    EXPECT_EQ(rig.state.LLLLL, std::nullopt);
    rig.driver.advance(400);
    // Just the first scene is checked, because level0 may hand over to another one, as in the
    // first-run test.
    EXPECT_EQ(rig.shown.front(), "level0");
}

TEST(StartUp, ColourResetsOnceForOldStoresThenPickedColourSurvives) {
    // The folder is declared outside the rigs so that it outlives each of them and carries the
    // store from launch to launch.
    TempFolder store;
    const engine::Json oldColour = {0.1, 0.2, 0.3};
    const engine::Json picked = {0.5, 0.25, 0.75};
    {
        StartupRig rig(store.path());
        rig.tables.writeTableFile(oldColour, keys::kRgbsFile); // written before the marker existed
        app::startUp(rig.context);
        // Without the marker key even a valid stored colour is replaced; the marker written along
        // with it prevents a second reset.
        EXPECT_EQ(rig.tables.readTableFile(keys::kRgbsFile), engine::Json(kStartColour));
        EXPECT_EQ(rig.keyFile(keys::kVersionDate), "20190603");
        EXPECT_DOUBLE_EQ(rig.state.rgb2, kStartColour[1]);
        rig.tables.writeTableFile(picked, keys::kRgbsFile); // the theme chooser
    }
    // The first pass shows that the marker protects the picked colour, the second that launching
    // with it leaves the store unchanged. The channels 0.5, 0.25 and 0.75 are exact in binary, so
    // plain equality works here.
    for (int launch = 0; launch < 2; ++launch) {
        StartupRig rig(store.path());
        app::startUp(rig.context);
        EXPECT_EQ(rig.tables.readTableFile(keys::kRgbsFile), picked);
        EXPECT_EQ(rig.state.rgb1, 0.5);
        EXPECT_EQ(rig.state.rgb2, 0.25);
        EXPECT_EQ(rig.state.rgb3, 0.75);
    }
}

TEST(StartUp, ColourFileWithoutAColourIsSeededAgain) {
    for (const auto& damaged : {engine::Json::object(), engine::Json{0.5, "red", 0.5}, engine::Json{0.5}}) {
        StartupRig rig;
        // With the marker already present the one-time reset does not apply, so the new colour
        // must come from finding the file unusable: no list, a channel that is text, or too few
        // channels.
        rig.keys.writeKey(keys::kVersionDate, "20190603");
        rig.tables.writeTableFile(damaged, keys::kRgbsFile);
        app::startUp(rig.context);
        EXPECT_EQ(rig.tables.readTableFile(keys::kRgbsFile), engine::Json(kStartColour)) << damaged;
        EXPECT_DOUBLE_EQ(rig.state.rgb3, kStartColour[2]);
    }
}

TEST(StartUp, DarkAndLightTheme) {
    struct Case {
        const char* stored;
        double mainBgColor;
        Color background;
        bool dark;
    };
    const Color light = Color::grey(1);
    // Only the two values the settings write choose a theme; anything else is never set.
    for (const auto& c :
         {Case{"0", 1, light, false}, Case{"0.95", 0.05, Color::bytes(25, 28, 40), true},
          Case{"5", 1, light, false}, Case{"-1", 1, light, false}, Case{"1", 1, light, false},
          Case{"0.5", 1, light, false}, Case{"1e999", 1, light, false}, Case{"dark", 1, light, false}}) {
        StartupRig rig;
        rig.keys.writeKey(keys::kDarkMode, c.stored);
        app::startUp(rig.context);
        // A stored 0.95 ends up as 0.05 and 0 as 1. The tolerance is there because such decimals
        // are not exact in binary.
        EXPECT_NEAR(rig.state.mainBgColor, c.mainBgColor, 1e-12) << c.stored;
        EXPECT_EQ(app::isDarkTheme(rig.state.mainBgColor), c.dark) << c.stored;
        auto background = rig.engine.runtime.display().defaultBackground();
        EXPECT_NEAR(background.r, c.background.r, 1e-12) << c.stored;
        EXPECT_NEAR(background.b, c.background.b, 1e-12) << c.stored;
        EXPECT_EQ(background.a, 1);
    }
}

// The sizes other than the pixel ones are fixed, so a case varies only the shape of the screen.
// The scale s is contentScaleY / contentScaleX = 0.4 / 0.5 = 0.8, the factor in the expected
// heights of 33, 44 and 58.
engine::ScreenMetrics screenOf(int pixelWidth, int pixelHeight) {
    engine::ScreenMetrics screen;
    screen.contentScaleX = 0.5; // s = 0.8
    screen.contentScaleY = 0.4;
    screen.safeAreaTop = 20;
    screen.statusBarHeight = 24;
    screen.safeAreaHeight = 430;
    screen.pixelWidth = pixelWidth;
    screen.pixelHeight = pixelHeight;
    return screen;
}

TEST(StartUp, TopLayoutFromTheSafeAreaAndStatusBar) {
    StartupRig rig;
    rig.engine.host.setScreen(screenOf(640, 1200));
    app::startUp(rig.context);
    EXPECT_EQ(rig.state.topBgY0, 24); // the status bar is taller than the safe-area top
    EXPECT_DOUBLE_EQ(rig.state.topBgY, 33 * 0.8);
    // The room left below the safe area is 480 - 24 - 430 = 26, where 24 is the top chosen above.
    EXPECT_EQ(rig.state.bottomHeight, 480 - 24 - 430);
    EXPECT_TRUE(rig.printed("24"));

    // The 1.2 s recompute sees the new insets; the bottom room stays.
    auto later = screenOf(640, 1200);
    later.safeAreaTop = 44;
    later.safeAreaHeight = 300;
    rig.engine.host.setScreen(later);
    rig.driver.advance(1199);
    EXPECT_EQ(rig.state.topBgY0, 24);
    rig.driver.advance(1);
    EXPECT_EQ(rig.state.topBgY0, 44);
    // The 400 ms step already sees the safe-area height of 300 but still uses the old top of 24,
    // giving 156. A recompute at 1200 ms with the top at 44 would give 136.
    EXPECT_EQ(rig.state.bottomHeight, 480 - 24 - 300); // from the 400 ms step, not recomputed
}

TEST(StartUp, BottomRoomNeverNegative) {
    StartupRig rig;
    auto screen = screenOf(640, 1200);
    // 480 - 24 - 470 is -14, which must become 0 both at start-up and at the 400 ms step.
    screen.safeAreaHeight = 470;
    rig.engine.host.setScreen(screen);
    app::startUp(rig.context);
    EXPECT_EQ(rig.state.bottomHeight, 0);
    rig.driver.advance(400);
    EXPECT_EQ(rig.state.bottomHeight, 0);
}

TEST(StartUp, EditionBottomRoomAtThe400msStep) {
    struct Case {
        app::Edition edition;
        const char* platform;
        int pixelHeight; // width 640
        double bottomHeight;
    };
    const double safeRoom = 480 - 24 - 430;
    // The taller value needs an iPhone screen more than twice as high as wide: 1281 > 2 * 640
    // gives 58 * 0.8 = 46.4, while 1280 gives 44 * 0.8 = 35.2. Android gets 35.2 even at 1600, and
    // Veltrano keeps the 26 of the safe area.
    for (const auto& c : {
             Case{app::Edition::Dremmiton, "iPhone OS", 1281, 58 * 0.8}, // just above twice the width
             Case{app::Edition::Dremmiton, "iPhone OS", 1280, 44 * 0.8}, // exactly twice
             Case{app::Edition::Dremmiton, "Android", 1600, 44 * 0.8},
             Case{app::Edition::Estravel, "iPhone OS", 1400, 58 * 0.8},
             Case{app::Edition::Veltrano, "iPhone OS", 1400, safeRoom},
         }) {
        StartupRig rig;
        rig.config.edition = c.edition;
        rig.engine.host.setPlatform(c.platform);
        rig.engine.host.setScreen(screenOf(640, c.pixelHeight));
        app::startUp(rig.context);
        // Right after start-up each case still has the safe-area value; the edition's own height
        // replaces it in the 400 ms step.
        EXPECT_EQ(rig.state.bottomHeight, safeRoom);
        rig.driver.advance(400);
        EXPECT_DOUBLE_EQ(rig.state.bottomHeight, c.bottomHeight)
            << app::editionTitle(c.edition) << " " << c.platform << " " << c.pixelHeight;
    }
}

TEST(StartUp, UsageSavedEvery100SecondsFromTheLaunchValue) {
    StartupRig rig;
    rig.keys.writeKey(keys::kSumUsedTime, 3600000);
    app::startUp(rig.context);
    rig.driver.advance(99999);
    EXPECT_EQ(rig.keyFile(keys::kSumUsedTime), "3600000");
    rig.driver.advance(1);
    // The time is in milliseconds: 3600000 at launch plus 100000 elapsed. The next save gives
    // 3800000, so each save must count the time since launch just once.
    EXPECT_EQ(rig.keys.readNumber(keys::kSumUsedTime), 3700000);
    rig.driver.advance(100000);
    EXPECT_EQ(rig.keys.readNumber(keys::kSumUsedTime), 3800000);
    EXPECT_EQ(rig.state.sumUsedTime, "3600000"); // the launch value, never advanced
}

TEST(StartUp, UsageTimeThatIsNoNumberCountsFromZero) {
    StartupRig rig;
    rig.keys.writeKey(keys::kSumUsedTime, "abc");
    app::startUp(rig.context);
    rig.driver.advance(100000);
    // Text that is no number counts as 0, so the first save holds the elapsed 100000 alone and
    // replaces the bad text in the store.
    EXPECT_EQ(rig.keys.readNumber(keys::kSumUsedTime), 100000);
    EXPECT_EQ(rig.state.sumUsedTime, "0");
}

TEST(StartUp, StatusBarAndSystemBars) {
    // 18 and 19 lie on either side of the switch to immersiveSticky, and 30 shows that it holds
    // for later levels.
    for (int apiLevel : {18, 19, 30}) {
        StartupRig rig;
        rig.engine.host.setAndroidApiLevel(apiLevel);
        app::startUp(rig.context);
        auto& system = rig.engine.runtime.system();
        EXPECT_EQ(system.statusBar(), engine::StatusBarStyle::lightTransparent);
        auto expected = apiLevel < 19 ? engine::AndroidSystemBarMode::lowProfile
                                      : engine::AndroidSystemBarMode::immersiveSticky;
        EXPECT_EQ(system.androidSystemBarMode(), expected) << apiLevel;
    }
}

TEST(StartUp, TrackingConsentAskedTenTimesOnPhonesOtherThanAndroid) {
    struct Case {
        const char* platform;
        engine::TrackingStatus atLaunch;
        int requests;
    };
    for (const auto& c : {Case{"iPhone OS", engine::TrackingStatus::undetermined, 10},
                          Case{"iPhone OS", engine::TrackingStatus::denied, 0},
                          Case{"Android", engine::TrackingStatus::undetermined, 0}}) {
        StartupRig rig;
        auto& system = rig.engine.runtime.system();
        // The status has to be in place before start-up, which reads it once and decides then
        // whether to ask.
        system.setTrackingStatus(c.atLaunch);
        rig.engine.host.setPlatform(c.platform);
        app::startUp(rig.context);
        rig.driver.advance(2999);
        EXPECT_EQ(system.trackingRequests(), 0);
        rig.driver.advance(1);
        EXPECT_EQ(system.trackingRequests(), c.requests > 0 ? 1 : 0) << c.platform;
        // The status read at launch decides: an answer in between does not stop the ticks.
        system.setTrackingStatus(engine::TrackingStatus::authorized);
        // 60 seconds leave time for the nine remaining requests and would also expose an eleventh.
        rig.driver.advance(60000);
        EXPECT_EQ(system.trackingRequests(), c.requests) << c.platform;
    }
}

TEST(StartUp, MediaPlaybackMixingOnlyForTheEditionsThatAskForIt) {
    for (auto edition :
         {app::Edition::Brantoly, app::Edition::Corsavin, app::Edition::Veltrano, app::Edition::Dremmiton}) {
        StartupRig rig;
        // Mix mode support is switched on for each edition, so the edition alone decides which
        // mode results.
        rig.engine.runtime.audio().setSupportsMixMode(true);
        rig.config.edition = edition;
        app::startUp(rig.context);
        bool asks = edition == app::Edition::Brantoly || edition == app::Edition::Corsavin;
        EXPECT_EQ(rig.engine.runtime.audio().mixMode(),
                  asks ? engine::AudioMixMode::mediaPlayback : engine::AudioMixMode::standard)
            << app::editionTitle(edition);
        EXPECT_EQ(rig.state.editionRecord.input_appTitle, app::editionTitle(edition));
    }
}

TEST(StartUp, OnlyAndroidListensForTheBackKey) {
    for (const char* platform : {"Android", "iPhone OS", "Win"}) {
        StartupRig rig;
        rig.engine.host.setPlatform(platform);
        app::startUp(rig.context);
        rig.driver.advance(400);
        // pressKey reports whether something handled the key. Wrapping in string_view compares the
        // characters; two const char pointers would compare addresses.
        EXPECT_EQ(rig.driver.pressKey("back"), std::string_view(platform) == "Android") << platform;
    }
}

} // namespace
