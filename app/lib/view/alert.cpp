/*
 * Draws two kinds of short message. A toast from alert2 runs by itself and needs no further call,
 * while a bubble from alert3 stays until it is removed, its handle being kept in the shared view
 * state for that.
 */
#include "app/lib/view/alert.h"

namespace app {

void alert2(AppContext& context, std::string_view text, double y) {
    engine::Runtime& runtime = context.runtime;
    auto& display = runtime.display();
    const double s = context.s();
    // On the overlay layer, so that a change of scene does not cut it short.
    engine::Group toast = display.newGroup();
    // Made before the text so that it lies beneath it, and without a size until the label can be
    // measured.
    engine::DisplayObject box = display.newRect(toast, 160, y, 0, 0);
    box.setFillColor(0, 0, 0, 0.7);
    engine::TextOptions options;
    options.text = std::string(text);
    options.x = 160;
    options.y = y;
    options.font = "Times-Bold";
    options.fontSize = 18.5;
    engine::Text label = display.newText(toast, options);
    label.setFillColor(1, 1, 1, 0.95);
    box.setSize(label.width() + 12, label.height() + 10 * s);

    engine::TransitionOptions fade;
    fade.delay = 200;
    fade.time = 1000;
    fade.easing = engine::Easing::inQuad;
    fade.onComplete = [toast]() mutable { toast.removeSelf(); };
    // The toast is gone 1200 ms after the call: 200 of waiting and 1000 of fading.
    runtime.transitions().to(toast, {{"alpha", 0}}, fade);
    runtime.print("toast: " + std::string(text));
}

void alert3(AppContext& context, std::optional<std::string_view> text, const engine::Group& group, double x) {
    if (!text) {
        context.viewState.lastHintBubble.removeSelf();
        // Drops the handle along with the bubble, so that it does not go on naming a removed
        // object.
        context.viewState.lastHintBubble = {};
        return;
    }
    if (!group) {
        return; // a bubble belongs to its caller's view; there is nowhere to put one
    }
    engine::Runtime& runtime = context.runtime;
    auto& display = runtime.display();
    const double s = context.s();
    engine::Group bubble = display.newGroup(group);
    engine::TextOptions options;
    options.text = std::string(*text);
    options.x = x;
    options.y = 27.5 * s;
    options.fontSize = 13;
    engine::Text label = display.newText(bubble, options);
    label.setFillColor(0.1, 0.1, 0.1, 0.95);
    // Needs the label's measured size, so it is made second and then sent behind the text.
    engine::DisplayObject frame =
        display.newRoundedRect(bubble, x, 27.5 * s, label.width() + 12, label.height() + 10, 5);
    frame.setFillColor(1, 1, 1);
    frame.setStrokeWidth(1);
    frame.setStrokeColor(0.1, 0.1, 0.1, 0.15);
    // Stretches the height alone: a label 15 high with s at 1.2 gets a frame of (15 + 10) * 1.2 =
    // 30.
    frame.setYScale(s);
    frame.toBack();

    // Starts unseen, so that nothing flashes up during the delay before the fade.
    bubble.setAlpha(0);
    engine::TransitionOptions fadeIn;
    fadeIn.delay = 200;
    fadeIn.time = 200;
    fadeIn.easing = engine::Easing::inQuad;
    runtime.transitions().to(bubble, {{"alpha", 1}}, fadeIn);
    context.viewState.lastHintBubble = bubble;
}

} // namespace app
