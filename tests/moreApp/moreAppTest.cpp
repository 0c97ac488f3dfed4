/*
 * Runs the page of other apps on a simulated device, from opening it through the settings to
 * scrolling, the question and the store request. The fixture works out the expected records once,
 * and the tests compare the drawn texts and pictures with them. A tap on a row asks a question
 * first; YES sends a request that the driver records, while NO, a drag or going back sends none.
 * After an action the driver must run until idle or advance its clock before the outcome is read.
 */
#include "app/StoredKeys.h"
#include "app/moreApp/OtherApps.h"
#include "app/moreApp/otherAppsList.h"
#include "app/view/Theme.h"
#include "support/SettingsPageRig.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Scenes = std::vector<std::string>;

constexpr std::string_view kAsk = "是否開啟App Store呢?";

// The page as this edition shows it, reached from the settings.
struct MoreApp : ::testing::Test {
    SettingsPageRig rig;
    // Comes from the same otherApps() call that OtherAppsTest.cpp checks, so these tests judge the
    // page and not the filter.
    std::vector<app::OtherApp> shown = app::otherApps(
        app::kOtherAppsList, app::editionRecordOf(app::Edition::Veltrano).input_androidAppPackageName);

    MoreApp() {
        // The YES test expects this name among the printed lines.
        rig.engine.host.setPlatform("Android");
        rig.state.editionRecord = app::editionRecordOf(app::Edition::Veltrano);
    }
    void visit() { rig.openFromSettings("moreApp"); }
    // The middle of row n (from 1): the list starts 2 below the title bar, rows 65 high.
    static double rowY(int n) { return 55 + 65 * (n - 0.5); }
    bool asking() const { return rig.driver.topmostVisibleText(kAsk).has_value(); }
    // ASSERT_TRUE leaves by a plain return, which is why this returns void: a missing button ends
    // the helper, but the calling test still goes on.
    void answer(std::string_view button) {
        ASSERT_TRUE(rig.driver.tap(button));
        rig.driver.runUntilIdle();
    }

    // The drawn pictures of this file, in drawing order.
    std::vector<testhost::FoundObject> images(std::string_view file) {
        std::vector<testhost::FoundObject> found;
        // The search starts at the scene layer, so pictures outside it are not found.
        collect(rig.engine.runtime.display().sceneLayer(), file, found);
        return found;
    }

  private:
    // Walks the tree depth first, children from index 0 upwards, which gives the drawing order the
    // corner test relies on. Visibility is not checked, so pictures clipped by the list are found
    // too.
    void collect(const engine::DisplayObject& object, std::string_view file,
                 std::vector<testhost::FoundObject>& found) const {
        if (object.kind() == engine::Kind::image && object.state().file == file)
            found.push_back(rig.driver.describe(object));
        if (object.kind() == engine::Kind::group) {
            engine::Group group(object.node());
            for (std::size_t i = 0; i < group.numChildren(); ++i)
                collect(group.child(i), file, found);
        }
    }
};

TEST_F(MoreApp, ListsTheOtherAppsInOrderWithoutThisOne) {
    visit();
    ASSERT_EQ(shown.size(), 14u);
    // Every row is drawn, those below the list's end clipped until scrolled to.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto names = rig.driver.findText(shown[i].A);
        ASSERT_EQ(names.size(), 1u) << shown[i].A;
        const auto* name = &names.front();
        // x is the middle of the text, so taking off half the width gives its left edge: names of
        // different lengths share the edge at 76.
        EXPECT_EQ(name->x - name->width / 2, 76) << shown[i].A;
        EXPECT_EQ(rig.driver.findText(shown[i].D).size(), 1u) << shown[i].A;
        const auto icon = images(app::otherAppIcon(shown[i]));
        ASSERT_EQ(icon.size(), 1u) << shown[i].A;
        // The index counts from 0 and rowY() from 1: the first icon is at 55 + 32.5 = 87.5, the
        // second at 152.5.
        EXPECT_EQ(icon.front().y, rowY(static_cast<int>(i) + 1)) << shown[i].A;
        EXPECT_EQ(icon.front().width, 45);
        EXPECT_EQ(icon.front().height, 45);
    }
    EXPECT_TRUE(rig.driver.findText("Veltrano").empty()) << "this app's own entry";
    EXPECT_TRUE(images("moreApp/Veltrano.png").empty());
    EXPECT_TRUE(rig.driver.topmostVisibleText("更多工具"));

    // Each name printed as its row is drawn, then the scene.
    std::vector<std::string> printed;
    // Other printed lines are skipped, but a name printed twice, out of order or after the scene
    // line still fails the comparison.
    for (const auto& line : rig.engine.lines)
        if (std::any_of(shown.begin(), shown.end(), [&](const auto& entry) { return entry.A == line; }) ||
            line.starts_with("Scene : "))
            printed.push_back(line);
    std::vector<std::string> expected;
    for (const auto& entry : shown)
        expected.push_back(entry.A);
    expected.push_back("Scene : moreApp");
    EXPECT_EQ(printed, expected);

    EXPECT_EQ(rig.state.previousPage, "setting");
    EXPECT_EQ(rig.driver.existingScenes(), Scenes{"moreApp"}) << "the settings go when the page is shown";
}

TEST_F(MoreApp, NameAndDescriptionAreCentredTogetherInTheirRow) {
    visit();
    // These rows are on screen without scrolling, as topmostVisibleText() requires: row 6 has its
    // middle at 55 + 65 * 5.5 = 412.5 of 480.
    for (int n : {1, 2, 6}) {
        const auto& entry = shown[static_cast<std::size_t>(n - 1)];
        const auto name = rig.driver.topmostVisibleText(entry.A);
        const auto description = rig.driver.topmostVisibleText(entry.D);
        ASSERT_TRUE(name && description) << entry.A;
        // Positions are middles, so half a height leads to the outer edges. The two texts count as
        // one block with a gap of 5, and the middle of that block is the middle of the row.
        const double top = name->y - name->height / 2;
        const double bottom = description->y + description->height / 2;
        EXPECT_NEAR((top + bottom) / 2, rowY(n), 1e-9) << entry.A;
        EXPECT_NEAR(description->y - description->height / 2, name->y + name->height / 2 + 5, 1e-9);
        EXPECT_LE(description->width, 235);
        EXPECT_DOUBLE_EQ(description->alpha, 0.6);
    }
}

// The corners take the page's background from the stored theme, whatever the theme drawn with.
TEST_F(MoreApp, IconCornersAreCoveredInThePagesBackground) {
    struct Case {
        std::string darkMode;
        engine::Color page;
    };
    // Of these stored texts only 0.95 gives the dark page; 0.5 gives the same white as 0, so the
    // value is not a blend between the themes.
    for (const auto& c : std::vector<Case>{{"0", engine::Color::grey(1)},
                                           {"0.95", engine::Color::bytes(25, 28, 40)},
                                           {"0.5", engine::Color::grey(1)}}) {
        rig.keys.writeKey(app::keys::kDarkMode, c.darkMode);
        visit();
        const auto corners = images("images/roundEdge.png");
        ASSERT_EQ(corners.size(), 4 * shown.size()) << c.darkMode;
        const auto icon = images(app::otherAppIcon(shown[0])).front();
        std::vector<std::pair<double, double>> places;
        // In drawing order the first four corner pictures belong to the first row, whose icon is
        // taken above.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(corners[i].fill, c.page) << c.darkMode;
            EXPECT_EQ(corners[i].width, 22.5);
            // The icon is 45 wide and a corner picture 22.5, so their middles lie 11.25 apart on
            // each axis. Scale (1, 1) belongs at (-11.25, -11.25), and an xScale of -1 moves the
            // picture to the right side.
            const auto scale = std::make_pair(corners[i].object.xScale(), corners[i].object.yScale());
            const auto offset = std::make_pair(corners[i].x - icon.x, corners[i].y - icon.y);
            // The picture covers its top-left corner: unmirrored at the icon's top left.
            EXPECT_EQ(offset, std::make_pair(-scale.first * 11.25, -scale.second * 11.25))
                << "mirrored to its corner";
            places.push_back(offset);
        }
        // std::unique compares neighbours only, so equal places must be brought together first.
        std::sort(places.begin(), places.end());
        EXPECT_EQ(std::unique(places.begin(), places.end()), places.end()) << "one picture per corner";
    }
}

TEST_F(MoreApp, YesOpensTheStorePageOfTheTappedApp) {
    visit();
    for (int n : {1, 3, 6}) {
        const auto& entry = shown[static_cast<std::size_t>(n - 1)];
        rig.driver.tapAt(300, rowY(n));
        rig.driver.runUntilIdle();
        ASSERT_TRUE(asking()) << entry.A;
        EXPECT_TRUE(rig.driver.topmostVisibleText("提示"));
        // Emptied after the question has opened, so that only what YES prints is left to compare.
        rig.engine.lines.clear();
        answer("YES");
        EXPECT_FALSE(asking());
        ASSERT_FALSE(rig.driver.storeRequests().empty());
        // Requests pile up over the loop; the newest is at the back, and three are expected at the
        // end.
        const auto& request = rig.driver.storeRequests().back();
        EXPECT_EQ(request.popup, engine::StorePopup::storePage);
        EXPECT_EQ(request.androidPackageName, entry.Android);
        EXPECT_EQ(request.iOSAppId, entry.iOS);
        EXPECT_EQ(rig.engine.lines, std::vector<std::string>{"Android"}) << "the platform name";
    }
    EXPECT_EQ(rig.driver.storeRequests().size(), 3u);
    EXPECT_EQ(rig.driver.currentScene(), "moreApp");
}

TEST_F(MoreApp, NoOnlyClosesTheQuestion) {
    visit();
    rig.driver.tapAt(160, rowY(2));
    rig.driver.runUntilIdle();
    ASSERT_TRUE(asking());
    answer("NO");
    EXPECT_FALSE(asking());
    EXPECT_TRUE(rig.driver.storeRequests().empty());
    EXPECT_EQ(rig.driver.currentScene(), "moreApp");
}

TEST_F(MoreApp, ADragFromARowScrollsAndAsksNothing) {
    visit();
    // Index 3 is row 4, which starts at 55 + 65 * 3.5 = 282.5.
    const double before = rig.driver.topmostVisibleText(shown[3].A)->y;
    rig.driver.drag(160, rowY(4), 160, rowY(4) - 120, 300);
    // Gives the list two seconds to come to rest, and the check below allows 20 of the 120 dragged
    // to be missing.
    rig.driver.advance(2000);
    EXPECT_FALSE(asking());
    // Scrolled up, the row may lie under the title bar and count as hidden: its place still tells.
    const auto after = rig.driver.findText(shown[3].A);
    ASSERT_FALSE(after.empty());
    EXPECT_LT(after.front().y, before - 100);
    EXPECT_TRUE(rig.driver.storeRequests().empty());
}

TEST_F(MoreApp, TheListScrollsToItsLastRowAndAHundredMore) {
    visit();
    // More than enough: 14 rows of 65 plus 100 make 1010, of which 425 fit between 55 and 480,
    // leaving 585 to scroll. The drags add up to 2100, and the surplus must not carry the list
    // past its end.
    for (int i = 0; i < 6; ++i) {
        rig.driver.drag(160, 450, 160, 100, 300);
        rig.driver.advance(3000);
    }
    const auto icons = images(app::otherAppIcon(shown.back()));
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_NEAR(icons.front().y + 65 / 2.0, 480 - 100, 1) << "about 100 under the last row";
    // Uses the place found after scrolling, because rowY(14) would be 932.5, far below the screen.
    rig.driver.tapAt(160, icons.front().y);
    rig.driver.runUntilIdle();
    ASSERT_TRUE(asking());
    answer("YES");
    EXPECT_EQ(rig.driver.storeRequests().back().androidPackageName, shown.back().Android);
}

TEST_F(MoreApp, BackAndTheBackKeyReturnToFreshSettings) {
    struct Case {
        const char* name;
        bool key;
        bool asking;
    };
    for (const auto& c : std::vector<Case>{{"back button", false, false},
                                           {"back key", true, false},
                                           {"back key over the question", true, true}}) {
        visit();
        if (c.asking) {
            rig.driver.tapAt(160, rowY(1));
            rig.driver.runUntilIdle();
            ASSERT_TRUE(asking()) << c.name;
        }
        // The visit passes through the settings and may build them, so counting starts here;
        // exactly one more build shows that the page was made anew.
        rig.settingsBuilt = 0;
        if (c.key)
            rig.pressBack();
        else
            rig.driver.tapAt(20, 20 + 33 / 2.0);
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.driver.currentScene(), "setting") << c.name;
        EXPECT_EQ(rig.settingsBuilt, 1) << c.name;
        EXPECT_EQ(rig.driver.existingScenes(), Scenes{"setting"}) << c.name;
        // With the question open, a single press of the back key both closes it and leaves the
        // page.
        EXPECT_FALSE(asking()) << c.name;
        EXPECT_TRUE(rig.driver.storeRequests().empty()) << c.name;
    }
}

} // namespace
