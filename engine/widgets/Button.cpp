/*
 * Builds a push button from display objects and runs it through one touch listener on its group.
 * newButton creates a shared ButtonState, adds the visible parts and registers the listener; the
 * Button handles share that state, so copies see the same label and flags. During a touch, handle
 * decides what happens, show sets the look and tell calls back. The touch being followed is the
 * one in touchId, and events of others change nothing until they begin on the button.
 */
#include "engine/widgets/Button.h"

#include "engine/Runtime.h"

#include <cmath>
#include <optional>

namespace engine {

struct ButtonState : std::enable_shared_from_this<ButtonState> {
    Runtime* runtime = nullptr;
    // Weak because the node's listener holds this state; a strong pointer back would keep both
    // alive forever.
    std::weak_ptr<Node> view;
    ButtonOptions options;
    DisplayObject shape;
    DisplayObject restImage;
    DisplayObject overImage;
    Text label;
    bool enabled = true;
    bool pressed = false;
    std::optional<int> touchId; // the touch that began on the button

    void show(bool down);
    bool inside(const TouchEvent& event) const;
    bool draggedPast(const TouchEvent& event) const;
    bool handle(const TouchEvent& event);
    void tell(const std::function<void(const ButtonEvent&)>& callback, const TouchEvent& event);
};

void ButtonState::show(bool down) {
    pressed = down;
    if (shape) {
        shape.setFillColor(down ? options.fillColorOver : options.fillColor);
    }
    // Only an over image replaces the rest image; without one, the rest image stays visible while
    // pressed.
    if (overImage) {
        overImage.setVisible(down);
        restImage.setVisible(!down);
    }
    if (label) {
        label.setFillColor(down ? options.labelColorOver : options.labelColor);
    }
}

bool ButtonState::inside(const TouchEvent& event) const {
    const auto self = view.lock();
    return self && DisplayObject(self).contentBounds().contains(Point{event.x, event.y});
}

bool ButtonState::draggedPast(const TouchEvent& event) const {
    const double dy = std::abs(event.y - event.yStart);
    const double dx = std::abs(event.x - event.xStart);
    // With a vertical axis, 15 sideways stays with the button and 11 down hands over; otherwise
    // either is enough.
    return options.handOverAxis == DragAxis::vertical ? dy > kTapSlop : std::max(dx, dy) > kTapSlop;
}

void ButtonState::tell(const std::function<void(const ButtonEvent&)>& callback, const TouchEvent& event) {
    if (callback) {
        const auto told = callback; // the callback may relabel or remove the button
        told(ButtonEvent{event.phase, event, options.id, Button(view.lock(), shared_from_this())});
    }
}

bool ButtonState::handle(const TouchEvent& event) {
    // Holding the node keeps it alive through the callbacks below, even if one removes the button.
    const auto self = view.lock();
    if (!self) {
        return false;
    }
    const DisplayObject me(self);
    TouchInput& touch = runtime->touch();
    switch (event.phase) {
    case TouchPhase::began:
        if (!enabled) {
            // Unclaimed, so the touch goes on to whatever lies behind a disabled button.
            return false;
        }
        // With the focus, moves and the end still arrive when the finger is outside the button.
        touch.setFocus(event.id, me);
        touchId = event.id;
        show(true);
        tell(options.onEvent, event);
        return true;
    case TouchPhase::moved:
        if (touchId != event.id) {
            return true; // began elsewhere: a button acts only on its own touches
        }
        if (!enabled) {
            return true;
        }
        // Comes before show and tell, so the move that triggers a hand-over is not reported to
        // onEvent.
        if (options.handOverTo && !options.handOverTo.isRemoved() && draggedPast(event)) {
            options.handOverTo.takeFocus(event); // we hear "cancelled" next
            return true;
        }
        // Sliding off shows the rest look, and sliding back presses the button again.
        show(inside(event));
        tell(options.onEvent, event);
        return true;
    case TouchPhase::ended:
    case TouchPhase::cancelled: {
        if (touchId != event.id) {
            return true;
        }
        touchId.reset();
        // After a hand-over the focus belongs to another object, and clearing it would cut off
        // that object's drag.
        if (touch.focusOf(event.id) == me) {
            touch.setFocus(event.id, {});
        }
        // Saved first, because show(false) clears pressed.
        const bool wasDown = pressed;
        show(false);
        // Disabling during a press has already cleared pressed, so that touch ends without a
        // callback.
        if (!enabled && !wasDown) {
            return true;
        }
        tell(options.onEvent, event);
        // Tested after onEvent has run, so a callback that disables the button also stops the
        // release. A finger lifted outside gives ended but no release.
        if (event.phase == TouchPhase::ended && inside(event) && enabled) {
            tell(options.onRelease, event);
        }
        return true;
    }
    }
    return true;
}

Button::Button(std::shared_ptr<Node> node, std::shared_ptr<ButtonState> state)
    : Group(std::move(node)), state_(std::move(state)) {}

Button newButton(Runtime& runtime, const Group& parent, const ButtonOptions& options) {
    Display& display = runtime.display();
    Group view = display.newGroup(parent);
    view.setPosition(options.x, options.y);
    view.setId(options.id);

    auto state = std::make_shared<ButtonState>();
    // A plain pointer, used at each touch, so the runtime must outlive the button's listener.
    state->runtime = &runtime;
    state->view = view.node();
    state->options = options;
    switch (options.shape) {
    case ButtonShape::rect:
        state->shape = display.newRect(view, 0, 0, options.width, options.height);
        break;
    case ButtonShape::roundedRect:
        state->shape =
            display.newRoundedRect(view, 0, 0, options.width, options.height, options.cornerRadius);
        break;
    case ButtonShape::none:
        break;
    }
    auto image = [&](const std::string& file) {
        if (file.empty()) {
            return DisplayObject{};
        }
        // Both sizes must be positive to apply: 80 by 0 uses the overload without a size.
        return options.width > 0 && options.height > 0
                   ? display.newImage(view, file, options.width, options.height)
                   : display.newImage(view, file);
    };
    state->restImage = image(options.defaultFile);
    state->overImage = image(options.overFile);
    // Only an image button with no shape and an empty label goes without text, and setLabel then
    // has no effect. A shaped button gets a text object even when empty, so it can be labelled
    // later.
    if (!options.label.empty() || options.shape != ButtonShape::none || !state->restImage) {
        TextOptions text;
        text.text = options.label;
        text.font = options.font;
        text.fontSize = options.fontSize;
        text.align = TextAlign::center;
        state->label = display.newText(view, text);
    }
    // Sets the rest colours and hides any over image before the first touch.
    state->show(false);
    // The listener shares ownership of the state, so the button works even if the caller drops the
    // returned handle.
    view.addTouchListener([state](const TouchEvent& event) { return state->handle(event); });
    return Button(view.node(), std::move(state));
}

const std::string& Button::label() const {
    // Static, so the returned reference stays valid when there is no label.
    static const std::string none;
    return state_ && state_->label ? state_->label.text() : none;
}

void Button::setLabel(std::string text) const {
    if (state_ && state_->label) {
        state_->label.setText(std::move(text));
    }
}

void Button::setEnabled(bool enabled) const {
    if (state_ && !isRemoved()) {
        state_->enabled = enabled;
        // Shows the rest look at once but keeps touchId: the rest of the touch is still swallowed,
        // and if the button is enabled again meanwhile, the next move inside presses it.
        if (!enabled) {
            state_->show(false);
        }
    }
}

bool Button::isEnabled() const {
    return state_ && state_->enabled;
}

bool Button::isPressed() const {
    return state_ && state_->pressed;
}

DisplayObject Button::shape() const {
    return state_ ? state_->shape : DisplayObject{};
}

Text Button::labelText() const {
    return state_ ? state_->label : Text{};
}

} // namespace engine
