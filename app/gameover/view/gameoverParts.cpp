/*
 * Draws texts, progress bars and pill buttons into a group the caller passes in. A bar is two
 * rounded rectangles with the same left edge, a full-length track and a fill on it; addBar hands
 * back just the fill, so that setBarPercent can change its width later. A pill pairs a scaled-down
 * button with a label from addText, which stays a separate, unscaled object.
 */
#include "app/gameover/view/gameoverParts.h"

#include "app/view/Theme.h"

#include <algorithm>

namespace app::gameover {

namespace {

// Bars and pills are drawn large and scaled down, so their rounded ends stay smooth.
constexpr double kBarScale = 0.1;
constexpr double kBarLeft = 95;
constexpr double kBarWidth = 135;
// On screen a pill is 281.35 / 3, about 93.8 wide, and 105 * s / 3 = 35 * s high.
constexpr double kPillScale = 1.0 / 3;
constexpr double kPillWidth = 281.3529411764706;

} // namespace

engine::Text addText(AppContext& context, const engine::Group& group, std::string_view text, double x,
                     double y, double fontSize, bool bold, engine::Color colour, double anchorX) {
    engine::TextOptions options;
    options.text = std::string(text);
    options.x = x;
    options.y = y;
    options.fontSize = fontSize;
    options.font = std::string(bold ? engine::kSystemFontBold : engine::kSystemFont);
    engine::Text drawn = context.runtime.display().newText(group, options);
    drawn.setAnchorX(anchorX);
    // Set again once the anchor is in place, so that x ends up as the position of the anchor
    // point.
    drawn.setX(x);
    drawn.setFillColor(colour);
    return drawn;
}

engine::DisplayObject addBar(AppContext& context, const engine::Group& group, double y, double percent,
                             engine::Color colour) {
    auto& display = context.runtime.display();
    const double s = context.s();
    // Sizes are divided by the scale that is applied later: 70 * s here shows as 7 * s.
    const double height = 7 * s / kBarScale;
    const double radius = 1 * s / kBarScale;
    const bool dark = isDark(context.state);

    engine::DisplayObject track =
        display.newRoundedRect(group, kBarLeft, y, kBarWidth / kBarScale, height, radius);
    track.setAnchorX(0);
    track.setX(kBarLeft);
    track.setScale(kBarScale, kBarScale);
    track.setFillColor(dark ? engine::Color::grey(0.96) : engine::Color::grey(0.5, 0.25));
    track.setAlpha(0.8);

    engine::DisplayObject fill = display.newRoundedRect(group, kBarLeft, y, 0, height, radius);
    // With the anchor at the left end, a change of width moves the right end alone.
    fill.setAnchorX(0);
    fill.setX(kBarLeft);
    fill.setScale(kBarScale, kBarScale);
    fill.setFillColor(colour);
    setBarPercent(fill, percent);
    return fill;
}

void setBarPercent(const engine::DisplayObject& fill, double percent) {
    // Width before scaling: 50 percent gives 50 * 135 / 100 / 0.1 = 675, shown as 67.5. Negative
    // values count as 0, and the fill stays on the track for values up to 100.
    fill.setWidth(std::max(0.0, percent) * kBarWidth / 100 / kBarScale);
}

Pill addPill(AppContext& context, const engine::Group& group, std::string_view label, double x, double y,
             engine::Color fill, engine::Color labelColour, std::function<void()> onRelease) {
    const double s = context.s();
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.shape = engine::ButtonShape::roundedRect;
    options.width = kPillWidth;
    options.height = 105 * s;
    // Half the height, which makes each end a full half circle.
    options.cornerRadius = 52.5 * s;
    options.fillColor = fill;
    options.fillColorOver = {fill.r, fill.g, fill.b, 0.6};
    // The event is dropped, as callers take no argument. onRelease has to hold a function, since
    // calling an empty one throws std::bad_function_call.
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    Pill pill;
    pill.button = engine::newButton(context.runtime, group, options);
    pill.button.setScale(kPillScale, kPillScale);
    pill.label = addText(context, group, label, x, y, 15, true, labelColour);
    return pill;
}

} // namespace app::gameover
