/*
 * Builds the bar at the top of a screen, with its title, and three kinds of button, all put into
 * the group the caller passes. The bar, the title and the back button take their vertical place
 * from the same two state values, so a change to one formula must be matched in the others. Each
 * button function fills a ButtonOptions, moves the release handler into it and leaves the rest to
 * newButton.
 */
#include "app/lib/btn.h"

#include "app/lib/ButtonStandIn.h"
#include "app/lib/Theme.h"

#include <cmath>

namespace app {

namespace {

constexpr double kTitleSize = 16;
constexpr double kTitleMaxWidth = 200;
constexpr double kTitleShrinkStep = 0.3;
constexpr int kTitleShrinkSteps = 20;
// The corner of a colour button when the caller names none.
constexpr double kDefaultCornerRadius = 12;

} // namespace

engine::DisplayObject addTopBar(AppContext& context, std::string_view title, double x,
                                const engine::Group& group) {
    const AppState& state = context.state;
    auto& display = context.runtime.display();
    // With topBgY0 20 and topBgY 44 the bar is 64 high and centred at y 32, while the title sits
    // at 42, the middle of the lower 44.
    const double barHeight = state.topBgY0 + state.topBgY;
    engine::DisplayObject bar = display.newRect(group, 160, barHeight / 2, 320, barHeight);
    bar.setFillColor(state.mainBgColor > 0.5 ? themeColor(state) : kDarkBarColor);

    engine::TextOptions options;
    options.text = std::string(title);
    options.x = x;
    options.y = state.topBgY0 + state.topBgY / 2;
    options.fontSize = kTitleSize;
    engine::Text text = display.newText(group, options);
    text.setFillColor(1, 1, 1);
    // The width is measured again after each step. Twenty steps of 0.3 take the size from 16 down
    // to 10 at the least; a title still too wide then stays so, and the loop ends.
    for (int step = 0; step < kTitleShrinkSteps && text.width() > kTitleMaxWidth; ++step) {
        text.setFontSize(text.fontSize() - kTitleShrinkStep);
    }
    return bar;
}

engine::Group backBtn(AppContext& context, ReleaseHandler onRelease, const engine::Group& group) {
    const AppState& state = context.state;
    const double s = context.s();
    // The pressed colour is the opposite of the background: a background of 1 gives black, one of
    // 0 gives white.
    const double pressedGrey = std::abs(1 - state.mainBgColor);
    ButtonOptions options;
    options.x = 20;
    options.y = state.topBgY0 + state.topBgY / 2;
    options.width = 48;
    options.height = state.topBgY + 1;
    // Nearly transparent rather than invisible, so that it still takes touches.
    options.fill = themeColor(state, 0.01);
    options.pressedFill = engine::Color::grey(pressedGrey, 0.2);
    options.onRelease = std::move(onRelease);
    engine::Group button = newButton(context.runtime, group, options);

    // The arrow comes after the button so that it is drawn over it. It belongs to the group and
    // not to the button returned, so hiding or moving that button does not carry the arrow along.
    engine::DisplayObject arrow = context.runtime.display().newImage(
        group, "image/btnBack.png", state.topBgY * 1.8 / s, state.topBgY * 1.21);
    arrow.setPosition(20, state.topBgY0 + state.topBgY / 2.32 - 1);
    arrow.setAlpha(0.98);
    return button;
}

engine::Group btn1(AppContext& context, std::string_view label, double x, double y, double width,
                   double height, ReleaseHandler onRelease, const engine::Group& group) {
    const AppState& state = context.state;
    ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    // The height is scaled by the context's factor, the width is taken as given.
    options.height = height * context.s();
    options.cornerRadius = 5;
    options.label = std::string(label);
    options.fill = themeColor(state, 0.8);
    // The root keeps dark themes visible when pressed: a channel of 1 becomes 0.5, 0.25 stays 0.25
    // and 0.09 rises to 0.15.
    options.pressedFill = {std::sqrt(state.rgb1) * 0.5, std::sqrt(state.rgb2) * 0.5,
                           std::sqrt(state.rgb3) * 0.5, 0.6};
    // A background of 1 gives a white label and one of 0 a nearly white 0.95, while 0.5 gives
    // 0.025, almost black.
    options.labelColor = engine::Color::grey(std::abs((1 - state.mainBgColor) * 1.95 - 1));
    options.pressedLabelColor = engine::Color::grey(1);
    options.onRelease = std::move(onRelease);
    return newButton(context.runtime, group, options);
}

engine::Group btnColor(AppContext& context, std::string_view label, double x, double y, double width,
                       double height, double r, double g, double b, ReleaseHandler onRelease,
                       const engine::Group& group) {
    ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height * context.s();
    options.cornerRadius = kDefaultCornerRadius;
    options.label = std::string(label);
    options.fill = {r, g, b, 1};
    // Pressing darkens each channel by a fifth, so 0.5 becomes 0.4, and the button stays opaque.
    options.pressedFill = {r * 0.8, g * 0.8, b * 0.8, 1};
    options.labelColor = engine::Color::grey(1);
    options.pressedLabelColor = engine::Color::grey(1);
    options.onRelease = std::move(onRelease);
    return newButton(context.runtime, group, options);
}

} // namespace app
