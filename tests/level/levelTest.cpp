/*
 * Runs the level scene inside a test rig, from stored files and app state to what is shown, tapped
 * and handed on. The fixture picks book 2 and registers the scenes; a test then writes the files
 * it needs, calls open to fill the book and enter the scene, and acts through the driver. Results
 * are read from the objects on screen, the current scene, the shared state and the files. Marks
 * that the first view depends on must be written before open.
 */
#include "Books.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

constexpr double kTop = 20 + 33; // the list's top under the title bar

// The word book 2, "高中單字", in the light theme, shown from the home scene.
struct LevelScene : ::testing::Test {
    AppRig rig{AppRig::Pictures::app};

    LevelScene() {
        rig.useTitleBar();
        rig.useStartColour();
        // This 2 is also the index into the state's lists and the number at the end of the file
        // names, so they must change together.
        rig.state.levelSelect = 2;
        rig.state.level0topic[2] = "高中單字";
        app::registerScenes(rig.context);
    }

    void open(int words) {
        rig.state.allWordsNew[2] = level::lettered(words);
        rig.go("level");
    }
    bool shows(std::string_view text) const { return rig.driver.topmostVisibleText(text).has_value(); }
    // Nothing comes back when the unit has no cover, which is how the tests and visibleCover find
    // the end of the grid.
    std::optional<testhost::FoundObject> cover(int unit) const {
        const auto found = rig.driver.findId("unit" + std::to_string(unit));
        if (found.empty())
            return std::nullopt;
        return found.front();
    }
    void tapCover(int unit) {
        const auto found = cover(unit);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(found) << unit;
        rig.driver.tapAt(found->x, found->y);
        // Letting the rig settle here means callers can check the new scene or the alert at once.
        rig.driver.runUntilIdle();
    }
    // A unit whose cover lies well inside the list.
    int visibleCover() const {
        // Stops at the first unit without a cover and gives 0 when none lies between the two
        // heights. The margins keep the tap off the edges of the list.
        for (int unit = 1; cover(unit); ++unit)
            if (cover(unit)->y > kTop + 40 && cover(unit)->y < 440)
                return unit;
        return 0;
    }
    bool soundPlayed() {
        // Looks only at sounds still playing, so a caller must stop earlier ones first to learn
        // about its own tap.
        for (const auto& playing : rig.engine.runtime.audio().playing())
            if (playing.file == "sound/btn.mp3")
                return true;
        return false;
    }
    // The bookmark label under a cover.
    std::optional<testhost::FoundObject> labelUnder(int unit) const {
        const auto found = rig.driver.findId("bookmarks" + std::to_string(unit));
        if (found.empty())
            return std::nullopt;
        return found.front();
    }
    // The same digits may stand elsewhere on screen, so the number is picked by sharing its
    // position with the cover. Call it for a unit that has a cover.
    std::optional<testhost::FoundObject> numberOn(int unit) const {
        const auto found = cover(unit);
        for (const auto& number : rig.driver.findText(std::to_string(unit)))
            if (std::abs(number.x - found->x) < 1e-6 && std::abs(number.y - found->y) < 1e-6)
                return number;
        return std::nullopt;
    }
};

TEST_F(LevelScene, CoversShowRangesBookmarksAndTheLastOpenedUnit) {
    rig.documents.write("saveWords2.json", "[36, 70, 71]");
    rig.documents.write("memory2.json", R"({"1": 1, "2": 3})");
    rig.documents.write("levelLastSelect2", "2");
    // Another scene is visited first, so the check of existingScenes also shows that it is gone
    // once level is up.
    rig.go("words");
    open(71);
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"level"});
    EXPECT_TRUE(rig.printed("Scene : level"));
    EXPECT_EQ(rig.state.previousPage, "level0");
    EXPECT_TRUE(shows("高中單字"));
    EXPECT_TRUE(shows("a-d"));
    EXPECT_TRUE(shows("d-g"));
    EXPECT_TRUE(shows("h"));
    ASSERT_TRUE(cover(3));
    EXPECT_FALSE(cover(4));
    EXPECT_NEAR(cover(1)->x, 47.65, 1e-9);
    // Neighbouring covers lie 122.55 - 47.65 = 74.9 apart.
    EXPECT_NEAR(cover(2)->x, 122.55, 1e-9);
    EXPECT_NEAR(cover(1)->y, kTop + 48.15, 1e-9);

    // Unit 1 has familiarity marks but no bookmarks: its label exists and is empty.
    EXPECT_EQ(labelUnder(1).value().text, "");
    EXPECT_EQ(labelUnder(2).value().text, "書籤:2");
    EXPECT_EQ(labelUnder(3).value().text, "書籤:1");
    EXPECT_DOUBLE_EQ(numberOn(2).value().fill.r, 0.15) << "the unit opened last";
    EXPECT_DOUBLE_EQ(numberOn(1).value().fill.r, 0.34);
    EXPECT_TRUE(shows("刪除紀錄"));
    EXPECT_TRUE(rig.driver.findId("bookmarksButton").front().visible);
}

TEST_F(LevelScene, ABookWithoutMarksHidesTheHeartAndTheDeleteButton) {
    // Units count from 1, so a stored 0 matches no cover and both numbers keep the ordinary grey.
    rig.documents.write("levelLastSelect2", "0");
    open(40);
    EXPECT_FALSE(shows("刪除紀錄"));
    EXPECT_FALSE(rig.driver.findId("bookmarksButton").front().visible);
    EXPECT_DOUBLE_EQ(numberOn(1).value().fill.r, 0.34) << "no unit opened last";
    EXPECT_DOUBLE_EQ(numberOn(2).value().fill.r, 0.34);
}

TEST_F(LevelScene, ABookWithoutWordsSaysSo) {
    open(0);
    EXPECT_TRUE(shows("這本單字書沒有單字"));
    EXPECT_FALSE(cover(1));
}

TEST_F(LevelScene, EachControlHandsWordsWhatToShow) {
    struct Case {
        std::string control;
        std::string select1;
        std::string mode;
        bool sound;
    };
    const std::vector<Case> cases = {
        {"cover 3", "3", "normal", true},
        {"隨機單字", "1", "custom", false},
        {"heart", "1", "save", true},
    };
    for (const Case& c : cases) {
        // The cases share one rig, so each round writes the bookmark again, silences the last
        // sound and reopens the level scene. 80 words give three units, enough for cover 3.
        rig.documents.write("saveWords2.json", "[5]");
        rig.engine.runtime.audio().stopAll();
        rig.driver.runUntilIdle();
        open(80);
        if (c.control == "cover 3")
            tapCover(3);
        else if (c.control == "heart")
            rig.driver.tap(rig.driver.findId("bookmarksButton").front().object);
        else
            rig.driver.tap(c.control);
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.driver.currentScene(), "words") << c.control;
        EXPECT_EQ(rig.state.select1, c.select1) << c.control;
        EXPECT_EQ(rig.state.page05Mode, c.mode) << c.control;
        EXPECT_EQ(soundPlayed(), c.sound) << c.control;
        EXPECT_TRUE(shows("page05Mode: " + c.mode)) << "the stand-in shows what it was handed";
    }
    // The first case stored 3; the other two hand over "1" and yet leave the key as it was.
    EXPECT_EQ(rig.keyFile("levelLastSelect2"), "3") << "only a cover remembers its unit";
}

TEST_F(LevelScene, TheHeartTellsWhenTheBookmarksAreGone) {
    rig.documents.write("saveWords2.json", "[5]");
    open(40);
    // The file is emptied after the heart was shown, so the tap has to notice the change by
    // itself.
    rig.documents.write("saveWords2.json", "[]");
    rig.driver.tap(rig.driver.findId("bookmarksButton").front().object);
    rig.driver.runUntilIdle();
    EXPECT_TRUE(rig.printed("toast: 目前無已儲存的書籤"));
    EXPECT_EQ(rig.driver.currentScene(), "level");
}

TEST_F(LevelScene, DeleteModeClearsOneUnitAndOpensTheOthers) {
    // Words 36 and 40 belong to unit 2 and words 100 and 101 to unit 3, 71 to 105, so each of the
    // two has one bookmark and one familiarity mark.
    rig.documents.write("saveWords2.json", "[36, 100]");
    rig.documents.write("memory2.json", R"({"40": 2, "101": 1})");
    open(120);
    ASSERT_TRUE(rig.driver.tap("刪除紀錄"));
    EXPECT_EQ(labelUnder(2).value().fill, (engine::Color{1, 0.1, 0.1, 1}));
    EXPECT_DOUBLE_EQ(rig.driver.findId("deleteMarks").front().alpha, 0.5);

    tapCover(2);
    ASSERT_EQ(rig.driver.alerts().size(), 1u);
    EXPECT_EQ(rig.driver.alerts().front().message, "確定刪除此單字本的書籤及熟悉度嗎 ?");
    ASSERT_TRUE(rig.driver.answerAlert("NO"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.file("saveWords2.json"), Json::parse("[36, 100]")) << "NO changes nothing";

    // Delete mode outlasts the NO, so the same tap asks again.
    tapCover(2);
    ASSERT_TRUE(rig.driver.answerAlert("YES"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.file("saveWords2.json"), Json::parse("[100]"));
    EXPECT_EQ(rig.file("memory2.json"), Json::parse(R"({"101": 1})"));
    EXPECT_EQ(labelUnder(2).value().text, "");
    EXPECT_TRUE(shows("刪除紀錄")) << "unit 3 still has marks";
    EXPECT_EQ(rig.driver.currentScene(), "level");

    tapCover(1);
    EXPECT_EQ(rig.driver.currentScene(), "words") << "a unit without marks opens in delete mode";
    EXPECT_EQ(rig.state.select1, "1");
}

TEST_F(LevelScene, ClearingTheLastMarkedUnitHidesTheButtonButKeepsDeleteMode) {
    // Word 3 is the only mark in the book, so clearing unit 1 leaves nothing to delete.
    rig.documents.write("memory2.json", R"({"3": 3})");
    open(40);
    ASSERT_TRUE(rig.driver.tap("刪除紀錄"));
    tapCover(1);
    ASSERT_TRUE(rig.driver.answerAlert("YES"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(shows("刪除紀錄"));
    EXPECT_FALSE(rig.documents.exists("saveWords2.json")) << "no bookmark file is made";
    EXPECT_EQ(rig.file("memory2.json"), Json::object());
    // The unit has no marks left, so this second tap opens it without asking.
    tapCover(1);
    EXPECT_EQ(rig.driver.currentScene(), "words");
    EXPECT_TRUE(rig.driver.alerts().empty());
}

TEST_F(LevelScene, TheScrollOffsetIsKeptAcrossVisits) {
    // 1400 words make 40 units, four to a row.
    open(35 * 40); // ten rows
    const double top = cover(1)->y;
    rig.driver.drag(122.55, 400, 122.55, 150, 300);
    // Gives the list time to come to rest, so the position read next is final.
    rig.driver.advance(3000);
    const double scrolled = cover(1)->y;
    // The drag covers 250; asking for more than 200 leaves room for the part used up before
    // scrolling begins.
    ASSERT_LT(scrolled, top - 200);
    EXPECT_EQ(rig.driver.currentScene(), "level") << "a drag that begins on a cover does not open it";

    // Unit 1 may have left the view, so a cover that can still be tapped is looked up.
    tapCover(visibleCover());
    ASSERT_EQ(rig.driver.currentScene(), "words");
    // The key holds the distance from the unscrolled position, negative once the list has moved
    // up.
    EXPECT_NEAR(std::stod(rig.keyFile("levelYYYYY2")), scrolled - top, 1e-6);
    rig.driver.tapAt(20, 20 + 33.0 / 2); // the stand-in's back button
    rig.driver.runUntilIdle();
    ASSERT_EQ(rig.driver.currentScene(), "level");
    EXPECT_NEAR(cover(1)->y, scrolled, 1e-6);
}

TEST_F(LevelScene, AStoredOffsetPastTheEndShowsTheLastRow) {
    // 420 words make 12 units in three rows, far less than this offset, so the scene has to limit
    // it when it opens.
    rig.documents.write("levelYYYYY2", "-99999");
    open(35 * 12);
    EXPECT_GT(cover(12)->y, kTop) << "the last row is in view";
    EXPECT_LT(cover(12)->y, 480);
}

TEST_F(LevelScene, BackGoesHome) {
    open(40);
    std::vector<std::string> shown;
    // The listener is added after open, so the first name it records is the scene that the back
    // button leads to.
    rig.engine.runtime.scenes().addShownListener(
        [&shown](const std::string& name) { shown.push_back(name); });
    rig.driver.tapAt(20, 20 + 33.0 / 2);
    rig.driver.runUntilIdle();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "level0");
}

} // namespace
