/*
 * Checks a table view that draws its rows as they come into view and turns a touch into an action
 * on a row. The listeners set in build count the drawings in `renders` and write the actions to
 * the fixture's log. Rows are numbered from 1 and are drawn by the loop, not by insertRow, so the
 * tests run it before they look at a row or touch one.
 */
#include "WidgetFixture.h"

#include <map>

namespace {

using Strings = std::vector<std::string>;

// A 200-high list from y 100 whose rows count how often they were drawn and log their touches.
struct Table : WidgetTest {
    engine::TableView table;
    std::map<int, int> renders;

    void build(const std::vector<double>& heights) {
        engine::TableViewOptions o;
        o.scroll.top = 100;
        o.scroll.height = 200;
        // Can run again for the same row, since a row that leaves the view is dropped; it
        // therefore builds the row's text anew each time.
        o.onRowRender = [this](const engine::RowRenderEvent& e) {
            ++renders[e.index];
            engine::TextOptions t;
            t.text = "row " + std::to_string(e.index);
            t.x = 10;
            t.y = e.height / 2;
            rt.display().newText(e.row, t);
        };
        o.onRowTouch = [this](const engine::RowTouchEvent& e) {
            log.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(e.index));
        };
        table = engine::newTableView(rt, {}, o);
        for (double h : heights) {
            engine::RowOptions row;
            row.height = h;
            row.rowColorOver = engine::Color::grey(0.5);
            table.insertRow(row);
        }
    }
};

TEST_F(Table, RowsAreDrawnWhenTheyComeIntoViewAndAgainWhenTheyReturn) {
    build(std::vector<double>(100, 40));
    EXPECT_TRUE(renders.empty()) << "rows are drawn after the inserting call";
    driver.runUntilIdle();
    // Five rows of 40 fill the 200 units exactly; the sixth begins right at the lower edge and is
    // drawn as well.
    EXPECT_EQ(renders.size(), 6u) << "rows 1 to 6 touch the 200-unit view";
    EXPECT_EQ(table.numRows(), 100);

    table.scrollToIndex(50, 0);
    driver.runUntilIdle();
    // The 49 rows above row 50 take 49 * 40 = 1960 units.
    EXPECT_DOUBLE_EQ(table.contentPosition(), -49 * 40);
    EXPECT_TRUE(table.rowGroup(50));
    EXPECT_FALSE(table.rowGroup(1)) << "rows out of view are dropped";
    EXPECT_TRUE(driver.topmostVisibleText("row 50"));
    EXPECT_FALSE(driver.topmostVisibleText("row 49"));

    table.scrollToIndex(1, 300);
    driver.advance(400);
    EXPECT_DOUBLE_EQ(table.contentPosition(), 0);
    // Row 1 was dropped by the jump to row 50 and drawn a second time on the way back.
    EXPECT_EQ(renders[1], 2);
    EXPECT_EQ(renders[50], 1);
}

TEST_F(Table, RowsOfHeightZeroTakeNoRoomAndNoTouch) {
    build({0, 40, 0, 40});
    driver.runUntilIdle();
    EXPECT_DOUBLE_EQ(table.rowTop(2), 0);
    // Only row 2 adds height above row 4, as rows 1 and 3 have none.
    EXPECT_DOUBLE_EQ(table.rowTop(4), 40);
    // The list begins at y 100, so this is 1 unit into it; 141 is 41 units in, just past the
    // border at 40.
    driver.tapAt(160, 101);
    driver.tapAt(160, 141);
    EXPECT_EQ(log, (Strings{"tap 2", "tap 4"}));
    table.deleteAllRows();
    EXPECT_EQ(table.numRows(), 0);
    EXPECT_FALSE(driver.topmostVisibleText("row 2"));
}

TEST_F(Table, EachTouchGivesOneAction) {
    struct Case {
        const char* name;
        std::vector<engine::Point> path;
        double stepMs;
        double holdMs;
        Strings expected;
    };
    // With rows of 40 from y 100, y 110 is in row 1 and y 150 in row 2. A hold of 150 ms before
    // any move gives a press, which ends in release, or in cancelled once the list scrolls. A
    // wobble of 5 and 8 units is still a tap, while a scroll that starts before the press gives no
    // action.
    const std::vector<Case> cases = {
        {"quick tap", {{160, 110}}, 0, 0, {"tap 1"}},
        {"held", {{160, 110}}, 0, 150, {"press 1", "release 1"}},
        {"small wobble", {{160, 110}, {165, 118}}, 5, 0, {"tap 1"}},
        {"scroll before the press", {{160, 150}, {160, 130}, {160, 110}}, 20, 0, {}},
        {"scroll after the press", {{160, 150}, {160, 130}}, 20, 150, {"press 2", "cancelled 2"}},
        {"swipe left", {{200, 110}, {150, 112}}, 20, 0, {"swipeLeft 1"}},
        {"swipe right", {{100, 150}, {160, 152}}, 20, 0, {"swipeRight 2"}},
    };
    for (const Case& c : cases) {
        log.clear();
        build(std::vector<double>(20, 40));
        driver.runUntilIdle();
        const int id = 77;
        rt.touch().post(engine::TouchPhase::began, c.path[0].x, c.path[0].y, id);
        driver.runUntilIdle();
        driver.advance(c.holdMs);
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            driver.advance(c.stepMs);
            rt.touch().post(engine::TouchPhase::moved, c.path[i].x, c.path[i].y, id);
            driver.runUntilIdle();
        }
        rt.touch().post(engine::TouchPhase::ended, c.path.back().x, c.path.back().y, id);
        // Long enough for a late action to show up in the log and for a fling to run out before
        // the table is removed.
        driver.advance(1000);
        EXPECT_EQ(log, c.expected) << c.name;
        table.removeSelf();
    }
}

TEST_F(Table, PressedRowTakesItsPressedColour) {
    build({40, 40});
    driver.runUntilIdle();
    rt.touch().post(engine::TouchPhase::began, 160, 110, 1);
    // The pressed colour needs a hold, as the press event does; 150 ms is enough for it.
    driver.advance(150);
    // Child 0 of the row's group is its background, kept here so that the same object can be
    // checked after the release.
    const auto background = table.rowGroup(1).child(0);
    EXPECT_EQ(background.fillColor(), engine::Color::grey(0.5));
    rt.touch().post(engine::TouchPhase::ended, 160, 110, 1);
    driver.runUntilIdle();
    EXPECT_EQ(background.fillColor(), engine::Color::grey(1));
}

TEST_F(Table, ScrollingTheListDrawsWhatComesIntoView) {
    build(std::vector<double>(30, 40));
    driver.runUntilIdle();
    driver.drag(160, 290, 160, 110, 300);
    driver.advance(5000); // the fling runs out
    const double position = table.contentPosition();
    EXPECT_LT(position, -170);
    EXPECT_GE(position, -(30 * 40 - 200)) << "the fling stops at the end";
    // At a position of -400 ten rows have gone by and row 11 is the first one shown.
    const int firstShown = static_cast<int>(-position / 40) + 1;
    EXPECT_TRUE(driver.topmostVisibleText("row " + std::to_string(firstShown + 1)));
    EXPECT_FALSE(table.rowGroup(firstShown - 2));
    // Five rows fill the view, so seven further on is well out of it and must not have been drawn.
    EXPECT_FALSE(table.rowGroup(firstShown + 7));
}

} // namespace
