/*
 * Opens the colour picker over a scene filled by one button and works it with taps and drags at
 * computed screen points. The picker keeps its colour and hue in the shared state, moves its
 * cursor and marker to match, and hands the colour to the callback when a tap lands outside the
 * panel. The button below counts presses, which shows whether a touch got through. Positions hold
 * only once the panel has slid in, so open waits before a test reads or taps anything.
 */
#include "app/colorPicker/view/colorPicker.h"

#include "engine/widgets/Button.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using app::colorPicker::Rgba;

// d, the side of the square, and where the panel's origin comes to rest on a screen where s is 1.
constexpr double kD = 128;
// With d at 128 the square's centre is at 150.4, 230.4, so the square spans x 86.4 to 214.4 and
// the hue bar stands at x 233.6.
constexpr double kOriginX = 160 - 0.075 * kD;
constexpr double kOriginY = 240 - 0.075 * kD;
constexpr double kBarX = kOriginX + 0.65 * kD;

// A scene with a button over the whole screen, to see what the picker lets through.
class Underneath : public engine::Scene {
  public:
    // The scene keeps references, so the rig and the counter must outlive it; here the fixture
    // owns both.
    Underneath(AppRig& rig, int& presses) : rig_(rig), presses_(presses) {}
    void show(engine::ScenePhase phase) override {
        // The button is built in one phase only, or a single show would stack several.
        if (phase != engine::ScenePhase::will)
            return;
        engine::ButtonOptions all;
        all.x = 160;
        all.y = 240;
        all.width = 320;
        all.height = 480;
        all.shape = engine::ButtonShape::rect;
        all.label = "底下";
        all.onRelease = [this](const engine::ButtonEvent&) { ++presses_; };
        engine::newButton(rig_.engine.runtime, view(), all);
    }

  private:
    AppRig& rig_;
    int& presses_;
};

struct ColorPicker : ::testing::Test {
    AppRig rig;
    int presses = 0;
    // One entry for each callback, so a test can check how often the picker reported as well as
    // what.
    std::vector<Rgba> closed;

    ColorPicker() {
        rig.engine.runtime.scenes().define("under",
                                           [this] { return std::make_unique<Underneath>(rig, presses); });
        rig.go("under");
    }
    void open(std::optional<Rgba> colour = std::nullopt) {
        auto onClose = [this](double r, double g, double b, double a) { closed.push_back({r, g, b, a}); };
        // Calling without the colour, rather than passing red, lets the picker use its own
        // default.
        if (colour)
            app::colorPicker::show(rig.context, onClose, *colour);
        else
            app::colorPicker::show(rig.context, onClose);
        rig.driver.advance(500);
    }
    testhost::FoundObject part(std::string_view id) const {
        const auto found = rig.driver.findId(id);
        EXPECT_EQ(found.size(), 1U) << id;
        // A wrong count has already failed the test above; the empty object avoids calling front()
        // on nothing.
        return found.empty() ? testhost::FoundObject{} : found.front();
    }
    // Where the cursor stands on the square, 0 to 1 from the top-left corner.
    std::pair<double, double> cursor() const {
        // Takes off the square's left or top edge and divides by its side: x 214.4 gives (214.4 -
        // 86.4) / 128 = 1, the right edge.
        const auto at = part("colorPickerCursor");
        return {(at.x - (kOriginX - kD / 2)) / kD, (at.y - (kOriginY - kD / 2)) / kD};
    }
    double marker() const { return (part("colorPickerHueMarker").y - (kOriginY - kD / 2)) / kD; }
    void tapBackdrop() {
        rig.driver.tapAt(20, 20);
        rig.driver.runUntilIdle();
    }
    void expectHue(app::Rgb hue) const {
        EXPECT_NEAR(rig.state.colorPicker.hue.r, hue.r, 1e-9);
        EXPECT_NEAR(rig.state.colorPicker.hue.g, hue.g, 1e-9);
        EXPECT_NEAR(rig.state.colorPicker.hue.b, hue.b, 1e-9);
    }
    bool isOpen() const { return !rig.driver.findId("colorPicker").empty(); }
};

TEST_F(ColorPicker, OpensOnRedAndHandsItBackOnATapOutside) {
    open();
    EXPECT_NEAR(cursor().first, 1, 1e-9) << "the top-right corner";
    EXPECT_NEAR(cursor().second, 0, 1e-9);
    EXPECT_NEAR(marker(), 0.015, 1e-9) << "at the top of the bar, within it";
    EXPECT_DOUBLE_EQ(part("colorPickerBackdrop").alpha, 1);
    EXPECT_EQ(part("colorPickerPreview").fill, (engine::Color{1, 0, 0, 1}));
    tapBackdrop();
    EXPECT_EQ(closed, (std::vector<Rgba>{{1, 0, 0, 1}}));
    EXPECT_EQ(presses, 0) << "the scene below felt nothing";
    rig.driver.advance(400);
    EXPECT_FALSE(isOpen()) << "gone once it has slid away";
}

TEST_F(ColorPicker, OpensWhereTheColourStands) {
    struct Case {
        Rgba colour;
        double across;
        double down;
        double hue;
    };
    // Across is S and down is 1 - V. The dark cyan {0, 0.5, 0.5} has S 1 and V 0.5, so it stands
    // on the right edge half way down, with the marker at 0.5. Grey and black have no hue, which
    // leaves the marker at its topmost place, 0.015.
    for (const auto& c : std::vector<Case>{{{0.5, 0.5, 0.5, 1}, 0, 0.5, 0.015},
                                           {{1, 1, 0.5, 1}, 0.5, 0, 5.0 / 6},
                                           {{0, 0.5, 0.5, 1}, 1, 0.5, 0.5},
                                           {{0, 0, 0, 1}, 0, 1, 0.015}}) {
        open(c.colour);
        EXPECT_NEAR(cursor().first, c.across, 1e-9) << c.colour.r << c.colour.g << c.colour.b;
        EXPECT_NEAR(cursor().second, c.down, 1e-9) << c.colour.r << c.colour.g << c.colour.b;
        EXPECT_NEAR(marker(), c.hue, 1e-9) << c.colour.r << c.colour.g << c.colour.b;
        tapBackdrop();
        // Compared exactly, so the colour given must come back without the rounding of a trip
        // through hue, S and V.
        EXPECT_EQ(closed.back(), c.colour) << "opening changes no colour";
        rig.driver.advance(400);
    }
}

TEST_F(ColorPicker, ThePickFollowsTheSquareAndTheHueBar) {
    open(Rgba{0.2, 0.4, 0.6, 0.3});
    // Half way across and a quarter down the square: S 0.5, V 0.75 of the hue blue.
    rig.driver.tapAt(kOriginX, kOriginY - kD / 4);
    ASSERT_NEAR(rig.state.colorPicker.current.b, 0.75, 1e-9);
    // The hue bar at its middle: cyan.
    rig.driver.tapAt(kBarX, kOriginY);
    expectHue(app::Rgb{0, 1, 1});
    EXPECT_NEAR(marker(), 0.5, 1e-9);
    tapBackdrop();
    ASSERT_EQ(closed.size(), 1U);
    // A new hue leaves the cursor where it was, so S 0.5 and V 0.75 now apply to cyan: red is 0.75
    // * (1 - 0.5) = 0.375, and green and blue are 0.75.
    EXPECT_NEAR(closed[0].r, 0.375, 1e-9);
    EXPECT_NEAR(closed[0].g, 0.75, 1e-9);
    EXPECT_NEAR(closed[0].b, 0.75, 1e-9);
    EXPECT_DOUBLE_EQ(closed[0].a, 0.3) << "the alpha given is kept";
    EXPECT_EQ(presses, 0);
}

TEST_F(ColorPicker, ADragBeyondTheSquareKeepsTheCursorOnItsEdge) {
    open();
    // Ends well past the right edge at 214.4 and the bottom at 294.4. Both are held at the corner,
    // where S is 1 and V is 0, which is black.
    rig.driver.drag(kOriginX, kOriginY, 310, 470, 200);
    rig.driver.runUntilIdle();
    EXPECT_NEAR(cursor().first, 1, 1e-9);
    EXPECT_NEAR(cursor().second, 1, 1e-9);
    EXPECT_TRUE(isOpen()) << "the touch kept to the square";
    tapBackdrop();
    EXPECT_EQ(closed, (std::vector<Rgba>{{0, 0, 0, 1}}));
}

TEST_F(ColorPicker, ADragOverTheBarMovesTheHueAlongAndItsEndMovesOnlyTheMarker) {
    open();
    // Ends kD / 6 below the middle: 1/2 + 1/6 = 2/3 down the bar, the fourth sixth, which is
    // green.
    rig.driver.drag(kBarX, kOriginY - kD / 2 + 1, kBarX, kOriginY + kD / 6, 200);
    rig.driver.runUntilIdle();
    EXPECT_NEAR(marker(), 2.0 / 3, 1e-9);
    expectHue(app::Rgb{0, 1, 0}); // green, where the drag ended
    tapBackdrop();
    ASSERT_EQ(closed.size(), 1U);
    EXPECT_NEAR(closed[0].g, 1, 1e-9);
    EXPECT_NEAR(closed[0].r, 0, 1e-9);
}

TEST_F(ColorPicker, ATouchFromOutsideTheSquarePicksNothing) {
    open();
    rig.driver.drag(20, kOriginY, kOriginX, kOriginY, 200);
    rig.driver.runUntilIdle();
    EXPECT_NEAR(cursor().first, 1, 1e-9);
    EXPECT_TRUE(isOpen()) << "a drag is no tap";
    EXPECT_TRUE(closed.empty());
}

TEST_F(ColorPicker, TheLowerPartOfATallSquareStillPicksWhatItShows) {
    testhost::TestHost& host = rig.engine.host;
    engine::ScreenMetrics tall;
    tall.contentScaleX = 1;
    tall.contentScaleY = 1.5;
    // Set before the picker opens, so that it is laid out for this screen.
    host.setScreen(tall);
    open(Rgba{1, 0, 0, 1});
    const double originY = 240 - 0.075 * kD;
    // Three quarters down the square as drawn, 1.5 times as high as wide.
    rig.driver.tapAt(kOriginX + kD / 2, originY + kD * 1.5 / 4);
    EXPECT_NEAR(rig.state.colorPicker.current.r, 0.25, 1e-9);
    tapBackdrop();
}

TEST_F(ColorPicker, ATapOnThePanelKeepsItOpenAndASecondTapOutsideHandsNothingMore) {
    open();
    rig.driver.tapAt(60, 240);                        // on the panel, beside the square
    rig.driver.tapAt(kOriginX, kOriginY + 0.65 * kD); // where the hidden alpha slider lies
    rig.driver.runUntilIdle();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(presses, 0);
    rig.driver.tapAt(20, 20);
    // Comes while the picker is still sliding away; it must not run the callback again, nor reach
    // the button below.
    rig.driver.tapAt(20, 20);
    rig.driver.runUntilIdle();
    EXPECT_EQ(closed.size(), 1U);
    rig.driver.advance(400);
    EXPECT_FALSE(isOpen());
    rig.driver.tapAt(20, 20);
    EXPECT_EQ(presses, 1) << "once it has gone, the scene takes touches again";
}

TEST_F(ColorPicker, NoCallbackIsNeeded) {
    // With no function to call, closing must still take the panel away.
    app::colorPicker::show(rig.context);
    rig.driver.advance(500);
    tapBackdrop();
    rig.driver.advance(400);
    EXPECT_FALSE(isOpen());
}

} // namespace
