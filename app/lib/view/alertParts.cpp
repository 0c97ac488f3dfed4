/*
 * Supplies a dialog's backdrop, its buttons and the way it closes. A button's release goes through
 * closeOnNextTurn, which posts the removal to the loop, and the caller's callback runs after that.
 * All parts are put into the dialog's group, so removing the group takes them along.
 */
#include "app/lib/view/alertParts.h"

#include "engine/widgets/Button.h"

namespace app::alertParts {

namespace {

// The buttons are drawn large and scaled down, which keeps their rounded ends smooth.
constexpr double kButtonScale = 0.3125;

} // namespace

engine::DisplayObject addBackdrop(engine::Runtime& runtime, const engine::Group& dialog, double alpha,
                                  std::function<void()> onTouchEnded) {
    engine::DisplayObject backdrop =
        runtime.display().newRect(dialog, 160, 240, engine::kContentWidth, engine::kContentHeight);
    backdrop.setFillColor(0, 0, 0, alpha);
    backdrop.addTouchListener([onTouchEnded = std::move(onTouchEnded)](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::ended && onTouchEnded)
            onTouchEnded();
        // True in every phase, though the callback waits for the end.
        return true;
    });
    // Taps are a separate event, which the touch listener does not stop.
    backdrop.addTapListener([](const engine::TapEvent&) { return true; });
    return backdrop;
}

void closeOnNextTurn(engine::Runtime& runtime, const engine::Group& dialog, std::function<void()> then) {
    runtime.loop().post(dialog.lifetime().wrap([dialog, then = std::move(then)]() mutable {
        // Removed first, so that a callback opening another dialog does not meet this one.
        dialog.removeSelf();
        if (then) {
            then();
        }
    }));
}

void addPillButton(engine::Runtime& runtime, const engine::Group& dialog, std::string_view label, double x,
                   double y, double s, engine::Color fill, std::function<void()> then) {
    engine::ButtonOptions options;
    options.shape = engine::ButtonShape::roundedRect;
    options.x = x;
    options.y = y;
    // Scaled by 0.3125 this shows about 87.9 wide and 32.8 * s high. The radius is half the
    // height, which makes the ends half circles.
    options.width = 281.3529411764706;
    options.height = 105 * s;
    options.cornerRadius = 52.5 * s;
    options.fillColor = fill;
    options.fillColorOver = {fill.r, fill.g, fill.b, 0.6};
    // The runtime is held by reference and must outlive the button.
    options.onRelease = [&runtime, dialog, then = std::move(then)](const engine::ButtonEvent&) {
        closeOnNextTurn(runtime, dialog, then);
    };
    engine::newButton(runtime, dialog, options).setScale(kButtonScale, kButtonScale);

    // The label is an object of its own, so its size 15 is not scaled down with the button.
    engine::TextOptions labelOptions;
    labelOptions.text = std::string(label);
    labelOptions.x = x;
    labelOptions.y = y;
    labelOptions.font = std::string(engine::kSystemFontBold);
    labelOptions.fontSize = 15;
    runtime.display().newText(dialog, labelOptions).setFillColor(1, 1, 1);
}

} // namespace app::alertParts
