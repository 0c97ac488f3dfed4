/*
 * Builds the top bar with its title and controls, and the buttons for page content. The bar's
 * parts take their vertical place from topBgY0 and topBgY in the app state, so they line up
 * without knowing each other. Colours are worked out from the theme at creation, and a page must
 * be drawn again to follow a change. Each maker adds its objects to the caller's group, so the bar
 * has to be made before the controls that lie on it.
 */
#include "app/lib/view/btn.h"

#include "app/view/Theme.h"

#include <cmath>

namespace app {

namespace {

constexpr double kTitleSize = 16;
constexpr double kTitleMaxWidth = 200;
constexpr double kTitleShrinkStep = 0.3;
// Twenty steps of 0.3 take a title from 16 down to 10 at the smallest.
constexpr int kTitleShrinkSteps = 20;
// The corner of a colour button when the caller names none.
constexpr double kDefaultCornerRadius = 12;

// A rounded button with a bold label, centred at (x, y), height times s; colours left to the caller.
engine::ButtonOptions roundedLabelOptions(const AppContext& context, std::string_view label, double x,
                                          double y, double width, double height, double cornerRadius) {
    // The release handler is left to the caller as well.
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height * context.s();
    options.shape = engine::ButtonShape::roundedRect;
    options.cornerRadius = cornerRadius;
    options.label = std::string(label);
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = 16;
    return options;
}

} // namespace

engine::DisplayObject addTopBar(AppContext& context, std::string_view title, double x,
                                const engine::Group& group) {
    const AppState& state = context.state;
    auto& display = context.runtime.display();
    // With topBgY0 at 20 and topBgY at 44 the bar is 64 high and centred at 32, so its top edge
    // sits at 0.
    const double barHeight = state.topBgY0 + state.topBgY;
    engine::DisplayObject bar = display.newRect(group, 160, barHeight / 2, 320, barHeight);
    bar.setFillColor(state.mainBgColor > 0.5 ? themeColor(state) : kDarkBarColor);
    addTopBarTitle(context, title, x, group);
    return bar;
}

engine::Text addTopBarTitle(AppContext& context, std::string_view title, double x,
                            const engine::Group& group) {
    const AppState& state = context.state;
    engine::TextOptions options;
    options.text = std::string(title);
    options.x = x;
    // Centred in the part below topBgY0, not in the whole bar: with 20 and 44 that is 42.
    options.y = state.topBgY0 + state.topBgY / 2;
    options.fontSize = kTitleSize;
    engine::Text text = context.runtime.display().newText(group, options);
    text.setFillColor(1, 1, 1);
    // The width is measured again after each step. A title 215 wide at size 16 fits after about
    // four steps, at 14.8. The step limit ends the loop for a very long title, which then stays
    // wider than the maximum.
    for (int step = 0; step < kTitleShrinkSteps && text.width() > kTitleMaxWidth; ++step) {
        text.setFontSize(text.fontSize() - kTitleShrinkStep);
    }
    return text;
}

engine::Button backBtn(AppContext& context, ReleaseHandler onRelease, const engine::Group& group) {
    const AppState& state = context.state;
    const double s = context.s();
    // The opposite of the background, so the press shows on either theme: a background of 1 gives
    // black, 0 gives white.
    const double pressedGrey = std::abs(1 - state.mainBgColor);
    engine::ButtonOptions options;
    // With a width of 48 this spans -4 to 44, so the touch area reaches past the screen's left
    // edge.
    options.x = 20;
    options.y = state.topBgY0 + state.topBgY / 2;
    options.shape = engine::ButtonShape::rect;
    options.width = 48;
    options.height = state.topBgY + 1;
    // Nearly transparent rather than invisible, so that it still takes touches.
    options.fillColor = themeColor(state, 0.01);
    options.fillColorOver = engine::Color::grey(pressedGrey, 0.2);
    options.onRelease = std::move(onRelease);
    engine::Button button = engine::newButton(context.runtime, group, options);

    // Just a picture drawn over the button; the release handler sits on the rectangle.
    engine::DisplayObject arrow = context.runtime.display().newImage(
        group, "image/btnBack.png", state.topBgY * 1.8 / s, state.topBgY * 1.21);
    arrow.setPosition(20, state.topBgY0 + state.topBgY / 2.32 - 1);
    arrow.setAlpha(0.98);
    return button;
}

engine::Button topBarTextBtn(AppContext& context, std::string_view label, ReleaseHandler onRelease,
                             const engine::Group& group, double width) {
    const AppState& state = context.state;
    engine::ButtonOptions options;
    // Keeps the right edge on the content's edge: with content 320 wide, a width of 60 is centred
    // at 290 and spans 260 to 320.
    options.x = context.config.content.width - width / 2;
    options.y = state.topBgY0 + state.topBgY / 2;
    options.width = width;
    options.height = state.topBgY - 1;
    options.shape = engine::ButtonShape::rect;
    // Nearly transparent rather than invisible, so that it still takes touches.
    options.fillColor = themeColor(state, 0.01);
    options.fillColorOver = engine::Color::grey(0.5, 0.3);
    options.label = std::string(label);
    options.fontSize = 13;
    options.labelColor = engine::Color::grey(1);
    options.labelColorOver = engine::Color::grey(1);
    options.onRelease = std::move(onRelease);
    return engine::newButton(context.runtime, group, options);
}

engine::Button btn1(AppContext& context, std::string_view label, double x, double y, double width,
                    double height, ReleaseHandler onRelease, const engine::Group& group) {
    const AppState& state = context.state;
    auto options = roundedLabelOptions(context, label, x, y, width, height, 5);
    options.fillColor = themeColor(state, 0.8);
    // The root lifts dark channels more than bright ones before the halving: 0.04 becomes 0.1,
    // 0.64 becomes 0.4 and 1 becomes 0.5. Channels from 0 to 1 therefore never pass 0.5, which
    // keeps the white pressed label readable.
    options.fillColorOver = {std::sqrt(state.rgb1) * 0.5, std::sqrt(state.rgb2) * 0.5,
                             std::sqrt(state.rgb3) * 0.5, 0.6};
    // Light at both ends of the background range: 1 gives 1 and 0 gives 0.95. A middle grey of 0.5
    // gives 0.025, nearly black.
    options.labelColor = engine::Color::grey(std::abs((1 - state.mainBgColor) * 1.95 - 1));
    options.labelColorOver = engine::Color::grey(1);
    options.onRelease = std::move(onRelease);
    return engine::newButton(context.runtime, group, options);
}

engine::Button btnColor(AppContext& context, std::string_view label, double x, double y, double width,
                        double height, double r, double g, double b, ReleaseHandler onRelease,
                        const engine::Group& group) {
    auto options = roundedLabelOptions(context, label, x, y, width, height, kDefaultCornerRadius);
    options.fillColor = {r, g, b, 1};
    // A fifth darker in each channel while pressed: 1, 0.5, 0 becomes 0.8, 0.4, 0. The theme plays
    // no part in this button's colours.
    options.fillColorOver = {r * 0.8, g * 0.8, b * 0.8, 1};
    options.labelColor = engine::Color::grey(1);
    options.labelColorOver = engine::Color::grey(1);
    options.onRelease = std::move(onRelease);
    return engine::newButton(context.runtime, group, options);
}

} // namespace app
