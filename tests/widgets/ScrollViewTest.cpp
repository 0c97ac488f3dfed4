/*
 * Checks how a scroll view's content position follows drags, flings and calls from code. The
 * position is 0 at the top and falls as the list scrolls down, as far as the view's height less
 * the content's. Drags stop at these ends, while a position set from code is kept as given until
 * keepWithinContent is called.
 */
#include "WidgetFixture.h"

namespace {

struct Scroll : WidgetTest {
    engine::ScrollView list;

    void build(double scrollHeight) {
        engine::ScrollViewOptions o;
        o.top = 40;
        o.height = 400;
        o.scrollHeight = scrollHeight;
        list = engine::newScrollView(rt, {}, o);
    }
};

TEST_F(Scroll, DragMovesTheContentWithinItsEnds) {
    build(1000);
    driver.drag(160, 300, 160, 200, 1000); // slow: no fling
    EXPECT_DOUBLE_EQ(list.contentPosition(), -100);
    driver.drag(160, 100, 160, 400, 1000);
    EXPECT_DOUBLE_EQ(list.contentPosition(), 0) << "not past the top";
    driver.drag(160, 430, 160, 50, 1000);
    driver.drag(160, 430, 160, 50, 1000);
    // The two drags make 760 units, but 1000 of content in a view of 400 leaves only 600 to
    // scroll.
    EXPECT_DOUBLE_EQ(list.contentPosition(), -600) << "not past the content's bottom";
}

TEST_F(Scroll, FlingSlowsDownAndStops) {
    build(5000);
    // 100 units in 100 ms, ten times as fast as the slow drag above, so the list is still moving
    // when the finger lifts.
    driver.drag(160, 400, 160, 300, 100);
    const double afterDrag = list.contentPosition();
    driver.advance(100);
    const double early = list.contentPosition();
    driver.advance(5000);
    const double settled = list.contentPosition();
    driver.advance(1000);
    // A smaller position is further down the list. The last check compares two moments 1000 ms
    // apart to show that it has come to rest.
    EXPECT_LT(early, afterDrag);
    EXPECT_LT(settled, early);
    EXPECT_DOUBLE_EQ(list.contentPosition(), settled);
}

TEST_F(Scroll, PositionFromCodeIsKeptAsGivenAndAcrossNewContent) {
    build(0);
    auto content = rt.display().newGroup(list.content());
    rt.display().newRect(content, 160, 1000, 10, 10);
    // The rectangle is 10 high around y 1000, so its lower edge is at 1005.
    EXPECT_DOUBLE_EQ(list.scrollHeight(), 1005) << "the content's own extent";
    list.setContentPosition(-3000); // beyond the end, as stored
    EXPECT_DOUBLE_EQ(list.contentPosition(), -3000);
    list.scrollToPosition(-300, 200);
    driver.advance(100);
    // Half of the 200 ms has gone by, so the list is still on its way up from -3000.
    EXPECT_LT(list.contentPosition(), -300);
    driver.advance(150);
    EXPECT_DOUBLE_EQ(list.contentPosition(), -300);

    content.removeSelf();
    auto replaced = rt.display().newGroup(list.content());
    rt.display().newRect(replaced, 160, 500, 10, 10);
    // The new content ends at 505, which would allow only -105, yet the position stays until
    // something asks for a change.
    EXPECT_DOUBLE_EQ(list.contentPosition(), -300);
    list.scrollToTop(0);
    EXPECT_DOUBLE_EQ(list.contentPosition(), 0);
}

TEST_F(Scroll, KeptWithinShorterContentOnRequest) {
    struct Case {
        double contentBottom; // of the replaced content, in a view 400 high
        double before;
        double after;
    };
    const Case cases[] = {
        {1000, -3000, -600}, // past the end: to the end
        {1000, -300, -300},  // within: kept
        {1000, -600, -600},  // at the end: kept
        {300, -200, 0},      // content shorter than the view: the top
        {1000, 50, 0},       // above the top
    };
    for (const auto& c : cases) {
        build(0);
        // Placed 5 above the wanted bottom because the rectangle is 10 high. For a bottom of 1000
        // the end is 400 - 1000 = -600.
        rt.display().newRect(list.content(), 160, c.contentBottom - 5, 10, 10);
        list.setContentPosition(c.before);
        list.keepWithinContent();
        EXPECT_DOUBLE_EQ(list.contentPosition(), c.after) << c.contentBottom << " from " << c.before;
        list.removeSelf();
    }
}

TEST_F(Scroll, ContentIsClippedToTheView) {
    build(1000);
    engine::TextOptions t;
    t.text = "far";
    t.x = 160;
    t.y = 600;
    rt.display().newText(list.content(), t);
    // The view covers y 40 to 440 and the text stands at 40 + 600 = 640; scrolled by -400 it comes
    // to 240.
    EXPECT_FALSE(driver.topmostVisibleText("far"));
    list.setContentPosition(-400);
    EXPECT_TRUE(driver.topmostVisibleText("far"));
}

TEST_F(Scroll, ATouchCanBeHandedToAnEmptyView) {
    build(1000);
    engine::ScrollViewOptions o;
    o.height = 480;
    auto empty = engine::newScrollView(rt, {}, o);
    // Behind the list, so the touch reaches the list first and comes here only through takeFocus.
    empty.toBack();
    std::vector<std::string> seen;
    list.setListener([&](const engine::TouchEvent& e) {
        seen.push_back(std::string(phaseName(e.phase)));
        // The began event is the first entry, so a size of 2 means the first move.
        if (e.phase == engine::TouchPhase::moved && seen.size() == 2) {
            empty.takeFocus(e); // a swipe that turned the page swallows the rest of the touch
        }
    });
    driver.drag(160, 300, 160, 200, 1000);
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "cancelled"}));
    // Only the first 10 units of the drag moved the list; the other 90 went to the empty view,
    // which has nothing to scroll.
    EXPECT_DOUBLE_EQ(list.contentPosition(), -10);
    EXPECT_DOUBLE_EQ(empty.contentPosition(), 0);
}

} // namespace
