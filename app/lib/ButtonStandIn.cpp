/*
 * Builds a button from a group, a shape and an optional label, and drives it with one touch
 * listener. The listener follows a touch from its beginning to its end: it takes the focus,
 * recolours shape and label as the finger slides on and off, and calls onRelease only when the
 * touch ends inside the shape. Options are copied into the listener, so the caller's need not
 * outlive the call.
 */
#include "app/lib/ButtonStandIn.h"

namespace app {

engine::Group newButton(engine::Runtime& runtime, const engine::Group& parent, const ButtonOptions& options) {
    auto& display = runtime.display();
    engine::Group button = display.newGroup(parent);
    button.setPosition(options.x, options.y);
    engine::DisplayObject shape =
        options.cornerRadius > 0
            ? display.newRoundedRect(button, 0, 0, options.width, options.height, options.cornerRadius)
            : display.newRect(button, 0, 0, options.width, options.height);
    shape.setFillColor(options.fill);
    engine::Text label;
    if (!options.label.empty()) {
        engine::TextOptions text;
        text.text = options.label;
        text.font = options.font;
        text.fontSize = options.fontSize;
        label = display.newText(button, text);
        label.setFillColor(options.labelColor);
    }
    auto look = [shape, label, options](bool pressed) mutable {
        shape.setFillColor(pressed ? options.pressedFill : options.fill);
        label.setFillColor(pressed ? options.pressedLabelColor : options.labelColor);
    };
    // Captured by reference below, so the runtime must outlive the button.
    auto& touch = runtime.touch();
    button.addTouchListener(
        [&touch, shape, look, onRelease = options.onRelease](const engine::TouchEvent& event) mutable {
            const bool inside = shape.contentBounds().contains({event.x, event.y});
            switch (event.phase) {
            case engine::TouchPhase::began:
                touch.setFocus(event.id, event.target);
                look(true);
                break;
            case engine::TouchPhase::moved:
                look(inside);
                break;
            case engine::TouchPhase::ended:
            case engine::TouchPhase::cancelled:
                // The focus is given back and the colours reset before onRelease runs, so the
                // callback finds the button at rest. A cancelled touch gets this far too but
                // reports nothing.
                touch.setFocus(event.id, {});
                look(false);
                if (event.phase == engine::TouchPhase::ended && inside && onRelease) {
                    onRelease(event);
                }
                break;
            }
            return true;
        });
    return button;
}

} // namespace app
