/*
 * Creates text inputs and web views as invisible boxes in the display tree and keeps lists of them
 * for the host, along with the one text input that has the keyboard. Removed controls are not
 * taken out at once: textInputs() and webViews() drop them when asked, and keyboardFocus() reports
 * a removed holder as none.
 */
#include "engine/native/NativeControls.h"

#include "engine/touch/TouchEvent.h"

#include <algorithm>

namespace engine {

NativeControls::NativeControls(EventLoop& loop, Display& display) : loop_(loop), display_(display) {}

DisplayObject NativeControls::newBox(const Group& parent, double x, double y, double width, double height) {
    DisplayObject box = display_.newRect(parent, x, y, width, height);
    // Drawn by the host, not by the renderer; the box only places it and takes its touches.
    box.setFillColor(Color{1, 1, 1, 0});
    return box;
}

TextInput NativeControls::newTextInput(const Group& parent, TextInputKind kind, double x, double y,
                                       double width, double height) {
    DisplayObject box = newBox(parent, x, y, width, height);
    TextInput input = TextInput::make(box.node(), *this, kind);
    // A native control swallows the touches on it; a tap into it brings up the keyboard.
    std::weak_ptr<Node> weak = box.node();
    // The weak pointer keeps the listener from holding the box's node alive. Only the end of a
    // touch gives focus, yet each phase returns true. The listener uses this object, so it must
    // not run after the object is gone.
    box.addTouchListener([this, weak](const TouchEvent& event) {
        const auto node = weak.lock();
        if (event.phase == TouchPhase::ended && node) {
            for (const TextInput& known : textInputs_) {
                if (known.node() == node) {
                    known.userFocus();
                    break;
                }
            }
        }
        return true;
    });
    textInputs_.push_back(input);
    return input;
}

TextInput NativeControls::newTextField(const Group& parent, double x, double y, double width, double height) {
    return newTextInput(parent, TextInputKind::field, x, y, width, height);
}

TextInput NativeControls::newTextBox(const Group& parent, double x, double y, double width, double height) {
    return newTextInput(parent, TextInputKind::box, x, y, width, height);
}

WebView NativeControls::newWebView(const Group& parent, double x, double y, double width, double height) {
    DisplayObject box = newBox(parent, x, y, width, height);
    WebView view = WebView::make(box.node(), loop_);
    box.addTouchListener([](const TouchEvent&) { return true; });
    webViews_.push_back(view);
    return view;
}

void NativeControls::setKeyboardFocus(const TextInput& input) {
    // Read through keyboardFocus(), so an input that was removed while focused counts as no
    // previous holder and gets no event for its loss.
    const TextInput previous = keyboardFocus();
    const TextInput next = input && !input.isRemoved() ? input : TextInput{};
    // Focusing the current holder again posts nothing.
    if (previous == next) {
        return;
    }
    // Stored before the events are posted; the loss is posted ahead of the gain. An empty or
    // removed input clears the focus, so only the loss is posted.
    focus_ = next;
    if (previous) {
        previous.postFocusEvent(false);
    }
    if (next) {
        next.postFocusEvent(true);
    }
}

TextInput NativeControls::keyboardFocus() const {
    return focus_ && !focus_.isRemoved() ? focus_ : TextInput{};
}

std::vector<TextInput> NativeControls::textInputs() {
    std::erase_if(textInputs_, [](const TextInput& input) { return input.isRemoved(); });
    return textInputs_;
}

std::vector<WebView> NativeControls::webViews() {
    std::erase_if(webViews_, [](const WebView& view) { return view.isRemoved(); });
    return webViews_;
}

} // namespace engine
