/*
 * Follows touches through buttons and checks what the buttons report, how they look meanwhile and
 * when they pass a drag to the list around them. The logging button writes its phases and its
 * release to the fixture's log, so a whole touch is compared as one list of strings. HandOver adds
 * a scroll view with a record of its own, which tells who received the touch. Where a touch is
 * posted by hand, the loop is run before anything is checked.
 */
#include "WidgetFixture.h"

namespace {

using engine::Point;
using Strings = std::vector<std::string>;

TEST_F(WidgetTest, ButtonReleasesOnlyWhenTheTouchEndsInside) {
    struct Case {
        const char* name;
        std::vector<Point> path;
        Strings expected;
    };
    // The release depends on where the touch begins and ends, not on the way between: (300, 100)
    // is off the button, but coming back to (200, 110) still releases it. A touch that begins
    // outside gives no event even when it moves onto the button.
    const std::vector<Case> cases = {
        {"tap", {{160, 100}}, {"began", "ended", "release b"}},
        {"ends outside", {{160, 100}, {160, 200}}, {"began", "moved", "ended"}},
        {"out and back",
         {{160, 100}, {300, 100}, {200, 110}},
         {"began", "moved", "moved", "ended", "release b"}},
        {"starts outside", {{10, 10}, {160, 100}}, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        auto group = rt.display().newGroup();
        engine::newButton(rt, group, loggingButton());
        touchPath(c.path);
        EXPECT_EQ(log, c.expected) << c.name;
        // The next case puts its button in the same place, so this one has to go first.
        group.removeSelf();
    }
}

TEST_F(WidgetTest, ButtonShowsPressedWhileTheFingerIsOnIt) {
    auto o = loggingButton();
    o.fillColor = engine::Color::grey(1);
    o.fillColorOver = engine::Color::grey(0.5);
    auto button = engine::newButton(rt, {}, o);
    // Posted phase by phase, because the pressed look has to be read while the finger is still
    // down.
    rt.touch().post(engine::TouchPhase::began, 160, 100, 1);
    driver.runUntilIdle();
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(button.shape().fillColor(), engine::Color::grey(0.5));
    // 200 units down is off the button, so the pressed state ends before the touch does.
    rt.touch().post(engine::TouchPhase::moved, 160, 300, 1);
    driver.runUntilIdle();
    EXPECT_FALSE(button.isPressed());
    rt.touch().post(engine::TouchPhase::ended, 160, 300, 1);
    driver.runUntilIdle();
    EXPECT_EQ(button.shape().fillColor(), engine::Color::grey(1));
}

TEST_F(WidgetTest, DisabledButtonLetsTouchesThroughAndRelabelShows) {
    bool below = false;
    auto under = rt.display().newRect({}, 160, 100, 320, 200);
    // The assignment is also the return value, so the rectangle reports the touch as handled.
    under.addTouchListener([&](const engine::TouchEvent&) { return below = true; });
    auto button = engine::newButton(rt, {}, loggingButton());
    button.setEnabled(false);
    driver.tapAt(160, 100);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(below);

    button.setEnabled(true);
    // The tap below finds the button by this text, which shows that the new label is visible and
    // that touches arrive again.
    button.setLabel("繼 續 測 驗");
    EXPECT_TRUE(driver.tap("繼 續 測 驗"));
    EXPECT_EQ(log, (Strings{"began", "ended", "release b"}));
}

TEST_F(WidgetTest, ImageButtonSwapsImagesAndLabelOnlyButtonHitsItsText) {
    engine.host.setImage("image/no.png", 40, 40);
    engine.host.setImage("image/no1.png", 40, 40);
    engine::ButtonOptions o;
    o.x = 100;
    o.y = 100;
    o.width = 40;
    o.height = 40;
    o.defaultFile = "image/no.png";
    o.overFile = "image/no1.png";
    o.onRelease = [this](const engine::ButtonEvent&) { log.push_back("image"); };
    auto image = engine::newButton(rt, {}, o);
    rt.touch().post(engine::TouchPhase::began, 100, 100, 1);
    driver.runUntilIdle();
    // Both pictures stay in the group, the default one as child 0 and the pressed one as child 1;
    // a press only swaps which is visible.
    EXPECT_FALSE(image.child(0).isVisible());
    EXPECT_TRUE(image.child(1).isVisible());
    rt.touch().post(engine::TouchPhase::ended, 100, 100, 1);
    driver.runUntilIdle();

    // With no size and no picture, the label's text is the touch area: a tap 46 units below y 114
    // misses it.
    engine::ButtonOptions text;
    text.x = 275;
    text.y = 114;
    text.label = "   儲存   ";
    text.onRelease = [this](const engine::ButtonEvent&) { log.push_back("save"); };
    engine::newButton(rt, {}, text);
    EXPECT_TRUE(driver.tap("   儲存   "));
    driver.tapAt(275, 160); // below the text
    EXPECT_EQ(log, (Strings{"image", "save"}));
}

// A list with a button inside, handing drags to the list.
struct HandOver : WidgetTest {
    engine::ScrollView list;
    engine::Button button;
    // Kept apart from log, so each side's phases can be compared on their own.
    Strings listPhases;

    void build(engine::DragAxis axis) {
        engine::ScrollViewOptions s;
        s.top = 0;
        s.height = 300;
        s.scrollHeight = 2000;
        s.listener = [this](const engine::TouchEvent& e) {
            listPhases.push_back(std::string(phaseName(e.phase)));
        };
        list = engine::newScrollView(rt, {}, s);
        auto o = loggingButton();
        o.handOverTo = list;
        o.handOverAxis = axis;
        // The button sits in the list's own content, so the list has to be made first.
        button = engine::newButton(rt, list.content(), o);
    }
};

TEST_F(HandOver, DragOfMoreThanTenUnitsGoesToTheList) {
    struct Case {
        engine::DragAxis axis;
        Point to;
        bool handed;
    };
    // From (160, 100), 9 units up stay with the button and 11 go to the list. Sideways movement
    // counts only with `either`, and each axis is measured alone: 10 left and 9 down is kept,
    // although the straight distance is about 13.5.
    const std::vector<Case> cases = {
        {engine::DragAxis::vertical, {160, 91}, false},  {engine::DragAxis::vertical, {160, 89}, true},
        {engine::DragAxis::vertical, {171, 100}, false}, {engine::DragAxis::either, {171, 100}, true},
        {engine::DragAxis::either, {150, 109}, false},   {engine::DragAxis::either, {149, 100}, true},
    };
    for (const Case& c : cases) {
        log.clear();
        listPhases.clear();
        build(c.axis);
        touchPath({{160, 100}, c.to});
        const std::string what = std::to_string(c.to.x) + "," + std::to_string(c.to.y);
        if (c.handed) {
            // The button is told cancelled instead of ended and gives no release, while the list
            // gets a began of its own.
            EXPECT_EQ(log, (Strings{"began", "cancelled"})) << what;
            EXPECT_EQ(listPhases, (Strings{"began", "ended"})) << what;
            EXPECT_FALSE(button.isPressed());
        } else {
            EXPECT_EQ(log.back(), "release b") << what;
            EXPECT_TRUE(listPhases.empty()) << what;
        }
        // Takes the button inside along, which leaves the screen free for the next case.
        list.removeSelf();
    }
}

TEST_F(HandOver, HandedDragScrollsFromWhereTheFingerIs) {
    build(engine::DragAxis::vertical);
    // 11 units hand over; the next 50 scroll the list by 50.
    touchPath({{160, 100}, {160, 89}, {160, 39}}, 200);
    // Only the way from 89 to 39 counts; a list measuring from the first touch would stand at -61.
    EXPECT_DOUBLE_EQ(list.contentPosition(), -50);
    EXPECT_EQ(log, (Strings{"began", "cancelled"}));
}

} // namespace
