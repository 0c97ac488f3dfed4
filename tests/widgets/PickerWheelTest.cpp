/*
 * Opens a wheel of ten labels at y 320 and checks the row it settles on after drags and taps. Five
 * rows of 32 units show, so the chosen one has its centre at y 400.
 */
#include "WidgetFixture.h"

namespace {

struct Picker : WidgetTest {
    engine::PickerWheel wheel;

    void build(int start) {
        engine::PickerWheelOptions o;
        o.top = 320;
        o.labels = {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
        o.startIndex = start;
        wheel = engine::newPickerWheel(rt, {}, o);
    }
};

TEST_F(Picker, OpensOnItsStartAndShowsItInTheBand) {
    build(8);
    EXPECT_EQ(wheel.value(), "80");
    const auto shown = driver.topmostVisibleText("80");
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ(shown->y, 320 + 2.5 * 32) << "the middle of five rows";
}

TEST_F(Picker, DraggingSettlesOnTheNearestRow) {
    struct Case {
        int start;
        double dy;
        std::string value;
    };
    // Dragging up leads to later labels: 50 units are 1.56 rows and settle two on, 47 are 1.47 and
    // settle one on. Longer drags stop at the first or last label.
    const std::vector<Case> cases = {
        {1, -64, "30"}, {1, -50, "30"}, {1, -47, "20"}, {5, 40, "40"}, {1, 100, "10"}, {8, -500, "100"},
    };
    for (const Case& c : cases) {
        build(c.start);
        driver.drag(160, 400, 160, 400 + c.dy, 300);
        EXPECT_EQ(wheel.value(), c.value) << c.start << " by " << c.dy;
        wheel.removeSelf();
    }
}

TEST_F(Picker, TapOnARowChoosesIt) {
    build(3);
    driver.tapAt(160, 320 + 32 * 4 + 5); // the bottom row: two below the band
    EXPECT_EQ(wheel.selectedIndex(), 5);
    // The wheel now stands on 5, so its top row is 3.
    driver.tapAt(160, 320 + 5);
    EXPECT_EQ(wheel.value(), "30");
}

} // namespace
