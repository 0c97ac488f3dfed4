/*
 * Exercises the chooser as a user meets it: which items can be picked, what a pick stores and
 * marks, and where its buttons lead. Progress is set up by writing keys and tables before the
 * scene opens, and results are read from the screen, the shared state and the saved files. Cases
 * that open the chooser repeatedly go to "first" in between, so that it is entered anew with the
 * changed data.
 */
#include "ChooserRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace keys = app::keys;

struct Chooser : ::testing::Test {
    ChooserRig rig;
};

TEST_F(Chooser, AFreshColourChooserOffersTheFirstFiveAndPricesTheRest) {
    rig.open(1);
    EXPECT_TRUE(rig.driver.topmostSeenText("主題顏色"));
    EXPECT_TRUE(rig.driver.topmostSeenText("待解鎖顏色"));
    EXPECT_EQ(rig.total(), "0");
    for (int index = 1; index <= 35; ++index) {
        ASSERT_TRUE(rig.item(index)) << index;
        EXPECT_EQ(rig.hasButton(index), index <= 5) << index;
        // The first five are free, then the price rises by 200 per item: 200 for the sixth, 6000
        // for the thirty-fifth.
        EXPECT_EQ(rig.price(index), index <= 5 ? "" : std::to_string((index - 5) * 200)) << index;
        EXPECT_DOUBLE_EQ(rig.item(index)->alpha, index <= 5 ? 1 : 0.3) << index;
    }
    EXPECT_EQ(rig.marked(), 0) << "the start colour is no entry of the palette";
    EXPECT_EQ(rig.state.previousPage, "setting");
    EXPECT_TRUE(rig.printed("Scene : UI_setting1"));
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"UI_setting1"});
}

TEST_F(Chooser, AFreshIconChooserMarksTheFirstIcon) {
    rig.open(2);
    EXPECT_TRUE(rig.driver.topmostSeenText("星星圖示"));
    EXPECT_TRUE(rig.driver.topmostSeenText("待解鎖圖示"));
    EXPECT_EQ(rig.marked(), 1);
    // One icon is free, so prices start an item earlier than in the colour grid: 200 for icon 2
    // and 6000 for icon 31.
    for (int index = 2; index <= 31; ++index) {
        EXPECT_FALSE(rig.hasButton(index)) << index;
        EXPECT_EQ(rig.price(index), std::to_string((index - 1) * 200)) << index;
        EXPECT_EQ(rig.item(index)->object.state().effect, engine::FillEffect::grayscale) << index;
    }
    EXPECT_FALSE(rig.item(32));
}

TEST_F(Chooser, APickedColourIsMarkedAndStaysMarkedAfterARestart) {
    rig.launch();
    rig.open(1);
    rig.tapItem(3);
    // The file must hold the palette's three-decimal values exactly, since a choice is recognised
    // again by comparing them.
    EXPECT_EQ(rig.file(keys::kRgbsFile), (engine::Json{0.349, 0.615, 0.87}));
    EXPECT_EQ(rig.state.rgb1, 0.349);
    EXPECT_EQ(rig.marked(), 3) << "the screen is drawn again";
    EXPECT_EQ(rig.driver.currentScene(), "UI_setting1");
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"UI_setting1"});

    // A second rig over the same folder shares nothing with the first but the saved files, so the
    // mark can only come from them.
    ChooserRig restarted(rig.folder.path());
    restarted.launch(); // reads the colour back from rgbs.json
    restarted.open(1);
    EXPECT_EQ(restarted.state.rgb2, 0.615);
    EXPECT_EQ(restarted.marked(), 3);
}

TEST_F(Chooser, APickedIconIsStoredAndMarked) {
    // 1000 stars open icons 1 to 6, which makes the fourth pickable.
    rig.keys.writeKey(keys::kRewardStarNum, 1000);
    rig.open(2);
    rig.tapItem(4);
    // The stored type is one less than the item's index.
    EXPECT_EQ(rig.keyFile(keys::kStarType), "3");
    EXPECT_EQ(rig.marked(), 4);
    rig.tapItem(4); // again: the same value, the same screen
    EXPECT_EQ(rig.keyFile(keys::kStarType), "3");
    EXPECT_EQ(rig.marked(), 4);
}

TEST_F(Chooser, TheTotalOfStarsAndRewardsOpensItems) {
    // The total is 2 * 300 + 300 + 100 = 1000, which buys five items: colours open up to 5 + 5 =
    // 10, icons up to 1 + 5 = 6.
    rig.tables.writeTableFile({{"starCount", 300}}, keys::starCountFile("math1")); // counts twice
    rig.keys.writeKey(keys::kRewardStarNum, 300);
    rig.keys.writeKey(keys::kRewardStarNum1, 100);
    struct Case {
        int select;
        int lastOpen;
        int count;
    };
    for (const auto& c : std::vector<Case>{{1, 10, 35}, {2, 6, 31}}) {
        rig.open(c.select);
        EXPECT_EQ(rig.total(), "1000");
        for (int index = 1; index <= c.count; ++index)
            EXPECT_EQ(rig.hasButton(index), index <= c.lastOpen) << c.select << ": " << index;
        rig.go("first");
    }
}

TEST_F(Chooser, ALockedItemTakesNoPick) {
    rig.open(2);
    rig.tapItem(2);
    rig.tapItem(31);
    // The key still reads "0", the first icon, after taps on the first and the last locked icon.
    EXPECT_EQ(rig.keyFile(keys::kStarType), "0");
    rig.open(1);
    const auto before = rig.file(keys::kRgbsFile);
    rig.tapItem(6);
    EXPECT_EQ(rig.file(keys::kRgbsFile), before);
    EXPECT_EQ(rig.state.rgb1, 89 / 255.0);
}

TEST_F(Chooser, ADragFromAnItemScrollsAndPicksNothing) {
    rig.open(1);
    const auto at = *rig.item(2);
    // The drag starts on an open colour, which a plain tap would pick, so an unchanged colour
    // shows that the movement cancelled the pick.
    rig.driver.drag(at.x, at.y, at.x, at.y - 40, 200);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.state.rgb1, 89 / 255.0);
    EXPECT_EQ(rig.marked(), 0);
    EXPECT_LT(rig.item(2)->y, at.y) << "the list moved";
}

TEST_F(Chooser, AChoiceAboveTheTotalStaysMarkedAndLocked) {
    // Type 5 means icon 6, priced at 1000 while the total is 0. The mark follows the stored choice
    // and the lock follows the total, independently of each other.
    rig.keys.writeKey(keys::kStarType, 5);
    rig.open(2);
    EXPECT_EQ(rig.marked(), 6);
    EXPECT_FALSE(rig.hasButton(6));
    EXPECT_EQ(rig.price(6), "1000");
}

TEST_F(Chooser, AStarTypeThatIsNoIconMarksNothing) {
    // A fraction, a text that is no number and a number past the last type, 30: none may be
    // rounded or clamped to an icon.
    for (const char* stored : {"2.5", "星", "40"}) {
        rig.keys.writeKey(keys::kStarType, stored);
        rig.open(2);
        EXPECT_EQ(rig.marked(), 0) << stored;
        rig.go("first");
    }
}

TEST_F(Chooser, TheDesktopBuildOpensEverythingAndStillShowsTheSum) {
    rig.engine.host.setPlatform("Win");
    // 60 is less than the cheapest price of 200, so it can't be the total that opens the items.
    rig.keys.writeKey(keys::kRewardStarNum, 60);
    for (int select : {1, 2}) {
        rig.open(select);
        EXPECT_EQ(rig.total(), "60");
        // The captions of both grids are added up, so one check serves either selection.
        EXPECT_EQ(rig.count("待解鎖顏色") + rig.count("待解鎖圖示"), 0);
        EXPECT_EQ(rig.driver.findId("price2").size(), 0U);
        // 31 is the highest index that both grids have.
        EXPECT_TRUE(rig.hasButton(31));
        rig.go("first");
    }
}

TEST_F(Chooser, PricesAreReadableInBothThemes) {
    struct Case {
        double mainBgColor;
        double grey;
    };
    for (const auto& c : std::vector<Case>{{1, 0.35}, {0.05, 0.85}}) {
        rig.state.mainBgColor = c.mainBgColor;
        rig.open(1);
        // Item 6 is the first with a price when the total is 0.
        const auto price = rig.driver.findId("price6").front();
        EXPECT_EQ(price.fill, engine::Color::grey(c.grey)) << c.mainBgColor;
        rig.go("first");
    }
}

TEST_F(Chooser, TheTitleStarTurnsSlowly) {
    rig.open(1);
    rig.driver.advance(100000);
    // 2500 degrees in 100000 ms is 25 degrees a second. The expected angle is the full sum, not
    // one reduced to a single turn.
    EXPECT_NEAR(rig.driver.findId("totalStar").front().object.rotation(), 2500, 1);
}

TEST_F(Chooser, TheHiddenButtonLeadsToTheSideToolsWhichLeadBack) {
    rig.open(2);
    const auto hidden = rig.driver.findId("sideTools").front();
    rig.driver.tapAt(hidden.x, hidden.y);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "cardGame0");

    // Set while the side tools are open, so that the check below proves the way back clears it.
    rig.state.cardLv = 2;
    rig.driver.tapAt(20, 20 + 33 / 2.0); // the side tools' backdrop
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "UI_setting1");
    EXPECT_FALSE(rig.state.cardLv);
    EXPECT_EQ(rig.state.previousPage, "setting");
    rig.driver.tapAt(20, 20 + 33 / 2.0); // the chooser's back
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
}

} // namespace
