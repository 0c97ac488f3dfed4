/*
 * Checks how touches find their objects and travel between them. The driver or a direct dispatch
 * feeds in finger positions, hit testing picks the objects there from the top down, and listeners
 * are called until one answers true. Focus and hand-over change who receives the rest of a touch,
 * and taps are recognised on top of the same stream. Listeners log what they receive, so the tests
 * compare whole sequences of phases.
 */
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>

namespace {

using engine::DisplayObject;
using engine::TouchEvent;
using engine::TouchPhase;

// The runtime, display and driver all come from rig, so rig must stay the first member.
struct TouchTest : ::testing::Test {
    testhost::TestEngine rig;
    engine::Runtime& runtime = rig.runtime;
    engine::Display& display = runtime.display();
    testhost::Driver driver{runtime};
    std::vector<std::string> log;

    // A listener that logs "name:phase" and answers `stop`.
    engine::TouchListener logger(std::string name, bool stop) {
        // The name and the answer are copied because the listener is called after logger has
        // returned.
        return [this, name, stop](const TouchEvent& e) {
            log.push_back(name + ":" + std::string(engine::phaseName(e.phase)));
            return stop;
        };
    }
};

TEST_F(TouchTest, TopmostFirstThenGroupsAroundItUntilOneStops) {
    auto bottom = display.newRect({}, 160, 240, 100, 100);
    auto group = display.newGroup();
    auto top = display.newRect(group, 160, 240, 50, 50);
    bottom.addTouchListener(logger("bottom", false));
    group.addTouchListener(logger("group", false));
    top.addTouchListener(logger("top", false));

    driver.tapAt(160, 240);
    // The touch climbs from the top rectangle to its group before it reaches the object
    // underneath. A tap sends two phases, and each one makes the full trip.
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "group:began", "bottom:began", "top:ended",
                                             "group:ended", "bottom:ended"}));

    log.clear();
    // This is a second listener on the same group. Both run, in the order they were added, and the
    // true answer then keeps the touch from reaching bottom.
    group.addTouchListener(logger("group-stop", true));
    driver.tapAt(160, 240);
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "group:began", "group-stop:began", "top:ended",
                                             "group:ended", "group-stop:ended"}));

    log.clear();
    // The bottom rectangle covers 110 to 210 across and 190 to 290 down, while the top one ends at
    // 185 and 265.
    driver.tapAt(200, 280); // outside the top rect: only the bottom one is there
    EXPECT_EQ(log, (std::vector<std::string>{"bottom:began", "bottom:ended"}));
}

TEST_F(TouchTest, TransparentInvisibleAndHitTestableObjects) {
    struct Case {
        const char* name;
        double alpha;
        bool visible;
        bool hitTestable;
        bool takes;
    };
    const Case cases[] = {
        {"opaque", 1, true, false, true},
        {"alpha 0.01", 0.01, true, false, true},
        {"alpha 0", 0, true, false, false},
        {"invisible", 1, false, false, false},
        {"alpha 0, hit-testable", 0, true, true, true},
        {"invisible, hit-testable", 1, false, true, true},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps a rectangle from an earlier case from lying at the same
        // spot and affecting the result.
        testhost::TestEngine fresh;
        testhost::Driver freshDriver(fresh.runtime);
        auto button = fresh.runtime.display().newRect({}, 100, 100, 40, 40);
        button.setAlpha(c.alpha);
        button.setVisible(c.visible);
        button.setHitTestable(c.hitTestable);
        bool touched = false;
        // The assignment also yields true, so the listener records the touch and stops it in one
        // expression.
        button.addTouchListener([&](const TouchEvent&) { return touched = true; });
        freshDriver.tapAt(100, 100);
        EXPECT_EQ(touched, c.takes) << c.name;
    }
}

TEST_F(TouchTest, ObjectsInsideAHiddenGroupTakeNoTouch) {
    auto group = display.newGroup();
    auto inside = display.newRect(group, 100, 100, 40, 40);
    bool touched = false;
    inside.addTouchListener([&](const TouchEvent&) { return touched = true; });
    // The rectangle's own alpha is still 1, so it is the group's alpha that shuts it out.
    group.setAlpha(0);
    driver.tapAt(100, 100);
    EXPECT_FALSE(touched);
}

TEST_F(TouchTest, FocusKeepsTheTouchAfterTheFingerLeaves) {
    auto button = display.newRect({}, 100, 100, 40, 40);
    auto beside = display.newRect({}, 200, 100, 40, 40);
    beside.addTouchListener(logger("beside", true));
    button.addTouchListener([&](const TouchEvent& e) {
        log.push_back("button:" + std::string(engine::phaseName(e.phase)) + "@" + std::to_string(int(e.x)) +
                      "," + std::to_string(int(e.xStart)));
        if (e.phase == TouchPhase::began) {
            // From here on the button receives this finger's phases wherever it goes. Without
            // focus the second move and the release, both over beside, would be logged by beside.
            runtime.touch().setFocus(e.id, e.target);
        }
        return true;
    });
    // Two steps from 100 to 200 give moves at 150 and 200. The start position in each event stays
    // at 100.
    driver.drag(100, 100, 200, 100, 100, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began@100,100", "button:moved@150,100",
                                             "button:moved@200,100", "button:ended@200,100"}));
}

TEST_F(TouchTest, HandOverCancelsTheOldFocusAndStartsTheNewOneWithoutTap) {
    // The list fills the area behind the button, so the button gets the touch first and the list
    // sees nothing until it is handed over.
    auto list = display.newRect({}, 160, 240, 320, 480);
    auto button = display.newRect({}, 160, 240, 100, 40);
    std::vector<std::string> listSaw;
    list.addTouchListener([&](const TouchEvent& e) {
        listSaw.push_back(std::string(engine::phaseName(e.phase)) + "@" + std::to_string(int(e.y)) +
                          " from " + std::to_string(int(e.yStart)));
        return true;
    });
    bool tapped = false;
    button.addTapListener([&](const engine::TapEvent&) { return tapped = true; });
    button.addTouchListener([&](const TouchEvent& e) {
        log.push_back(std::string(engine::phaseName(e.phase)));
        if (e.phase == TouchPhase::began) {
            runtime.touch().setFocus(e.id, e.target);
        } else if (e.phase == TouchPhase::moved && std::abs(e.y - e.yStart) > 10) {
            // The first move, to 230, is exactly 10 away and does not pass the test. The second,
            // to 220, does, so the button sees two moves and then cancelled, while the list begins
            // at 220.
            runtime.touch().handOver(e, list);
        }
        return true;
    });

    driver.drag(160, 240, 160, 200, 100, 4); // moves of 10, 20, 30, 40 units
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "moved", "cancelled"}));
    // The list's began carries the current position 220 but the original start 240, so it can tell
    // how far the finger had already travelled.
    EXPECT_EQ(listSaw, (std::vector<std::string>{"began@220 from 240", "moved@210 from 240",
                                                 "moved@200 from 240", "ended@200 from 240"}));
    EXPECT_FALSE(tapped);
}

TEST_F(TouchTest, HandOverNoticesWaitForTheOutermostHandlerEvenWhenItDispatchesAnotherTouch) {
    auto from = display.newRect({}, 80, 240, 100, 100);
    auto to = display.newRect({}, 240, 240, 100, 100);
    to.addTouchListener(logger("to", true));
    from.addTouchListener([&](const TouchEvent& e) {
        // Reacting just to the first finger's began keeps later phases from starting another
        // hand-over.
        if (e.id != 0 || e.phase != TouchPhase::began)
            return true;
        runtime.touch().handOver(e, to);
        // A second finger, dispatched from inside this handler.
        runtime.touch().dispatch(TouchPhase::began, 240, 240, 1);
        log.push_back("handler returns");
        return true;
    });
    runtime.touch().dispatch(TouchPhase::began, 80, 240, 0);
    // The first began belongs to the second finger, which is dispatched at once. The one for the
    // handed-over finger comes after the outer handler has returned; the end of the nested
    // dispatch must not release it early.
    EXPECT_EQ(log, (std::vector<std::string>{"to:began", "handler returns", "to:began"}));
}

TEST_F(TouchTest, TapNeedsTheFingerToStayNearAndAStoppingListenerEndsIt) {
    auto under = display.newRect({}, 160, 240, 100, 100);
    auto over = display.newRect({}, 160, 240, 100, 100);
    int underTaps = 0;
    int overTaps = 0;
    // The comma expression counts the tap and then gives the answer. This listener would let a tap
    // pass, but over lies on top and stops it, so the count here stays 0.
    under.addTapListener([&](const engine::TapEvent&) { return ++underTaps, false; });
    over.addTapListener([&](const engine::TapEvent&) { return ++overTaps, true; });
    driver.tapAt(160, 240);
    // This drag ends 8 units from its start, whereas the next one covers 40. Together with the
    // plain tap that makes two taps.
    driver.drag(160, 240, 168, 240, 50, 2); // within 10 units: still a tap
    driver.drag(140, 240, 180, 240, 50, 2); // too far
    EXPECT_EQ(overTaps, 2);
    EXPECT_EQ(underTaps, 0);
}

TEST_F(TouchTest, HitTestingFollowsScaleRotationAnchorAndMasks) {
    auto group = display.newGroup();
    group.setPosition(100, 100);
    group.setScale(2, 2);
    // The group's scale of 2 doubles the 20 by 10 rectangle to 40 by 20 in content units, centred
    // on the group's position.
    auto rect = display.newRect(group, 0, 0, 20, 10); // content box 80..120 x 90..110
    rect.setAnchor(0, 0);                             // now 100..140 x 100..120
    auto hits = [&](double x, double y) {
        // The hit test returns a list of objects, so the check asks whether rect is among them and
        // not whether it comes first.
        auto found = runtime.touch().hitTest(x, y);
        return std::find(found.begin(), found.end(), rect) != found.end();
    };
    EXPECT_TRUE(hits(139, 119));
    EXPECT_FALSE(hits(99, 110));
    rect.setRotation(90); // the box swings below-left of its anchor: 80..100 x 100..140
    EXPECT_TRUE(hits(85, 135));
    EXPECT_FALSE(hits(139, 119));
    rect.setRotation(0);
    engine::MaskState mask;
    mask.width = 10;
    // The mask is scaled with its group, so 10 units become 20 on the content, which is 10 to each
    // side of 100.
    mask.height = 10; // clips the group to 90..110 x 90..110 in content units
    group.setMask(mask);
    EXPECT_TRUE(hits(105, 105));
    // This point lies inside the rectangle, so it is the mask alone that rejects it.
    EXPECT_FALSE(hits(130, 110));
    // Four times the mask's 10 units, doubled by the group, covers 80 units: 60 to 140 in both
    // directions, which takes in the point again.
    group.setMaskScale(4, 4);
    EXPECT_TRUE(hits(130, 110));
}

TEST_F(TouchTest, RemovedObjectsAndTheirListenersAreGone) {
    auto rect = display.newRect({}, 100, 100, 40, 40);
    int touches = 0;
    // The handle is captured by value, so the listener holds its own, while the counter is shared
    // with the test by reference.
    rect.addTouchListener([&, rect](const TouchEvent&) {
        ++touches;
        rect.removeSelf(); // removing itself mid-touch must be safe
        return true;
    });
    driver.tapAt(100, 100);
    driver.tapAt(100, 100);
    // The began of the first tap removes the rectangle. Its ended and the whole second tap then
    // find nothing, so one call is all there is.
    EXPECT_EQ(touches, 1);
    EXPECT_FALSE(rect.hasTouchListeners());
}

TEST_F(TouchTest, UntakenTouchesReachTheRuntimeListener) {
    std::vector<std::string> phases;
    // This listener comes last, after the objects under the finger. The first tap is stopped by
    // the rectangle and never gets here; the second hits empty space and arrives as began and
    // ended.
    runtime.touch().addRuntimeListener([&](const TouchEvent& e) {
        phases.emplace_back(engine::phaseName(e.phase));
        return true;
    });
    auto stopper = display.newRect({}, 100, 100, 40, 40);
    stopper.addTouchListener([](const TouchEvent&) { return true; });
    driver.tapAt(100, 100);
    driver.tapAt(300, 400);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
}

} // namespace

namespace {

// Hit testing skips groups by their remembered extent; every kind of change must refresh it.
TEST_F(TouchTest, ObjectsAreHitWhereTheyAreNowAfterAnyChange) {
    auto outer = display.newGroup();
    auto inner = display.newGroup(outer);
    auto rect = display.newRect(inner, 50, 50, 20, 20);
    engine::TextOptions options;
    options.text = "a";
    options.x = 200;
    options.y = 50;
    options.fontSize = 10;
    auto text = display.newText(inner, options);
    auto hit = [&](const DisplayObject& object, double x, double y) {
        auto found = runtime.touch().hitTest(x, y);
        return std::find(found.begin(), found.end(), object) != found.end();
    };
    // Testing before the first change gives the groups an extent to remember; without it, a later
    // change that failed to refresh that extent could go unnoticed.
    ASSERT_TRUE(hit(rect, 50, 50));
    rect.setX(150);
    EXPECT_TRUE(hit(rect, 150, 50));
    EXPECT_FALSE(hit(rect, 50, 50));
    // Moving a parent shifts its children too: the rectangle's own y of 50 now lies at 150 on the
    // content.
    inner.setY(100);
    EXPECT_TRUE(hit(rect, 150, 150));
    // Widened to 100 around x = 150, the rectangle reaches from 100 to 200, so 195 is now inside.
    rect.setSize(100, 20);
    EXPECT_TRUE(hit(rect, 195, 150));
    // The target is in the parent's coordinates, so y = 250 ends up at 350 on the content once the
    // transition is over.
    runtime.transitions().to(rect, {{"y", 250}}, {});
    driver.advance(500);
    EXPECT_TRUE(hit(rect, 150, 350));
    EXPECT_FALSE(hit(text, 220, 150));
    // Sixty units around 200 run from 170 to 230, which takes in 225; the single letter did not
    // even reach 220.
    text.setText("aaaaaaaaaa"); // 60 wide now, centred at 200
    EXPECT_TRUE(hit(text, 225, 150));
    // An object added inside a new nested group has to widen the extent of the groups above it.
    // Its y of 300 plus the inner group's 100 gives 400.
    auto late = display.newRect(display.newGroup(inner), 0, 300, 10, 10);
    EXPECT_TRUE(hit(late, 0, 400));
    // Inserting keeps the rectangle's own x and y, so without the inner group's shift of 100 it
    // moves from 350 up to 250.
    display.newGroup().insert(rect); // out of the moved groups, back to content coordinates
    EXPECT_TRUE(hit(rect, 150, 250));
}

} // namespace
