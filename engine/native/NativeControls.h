#pragma once

#include "engine/display/Display.h"
#include "engine/native/TextInput.h"
#include "engine/native/WebView.h"

#include <vector>

namespace engine {

class EventLoop;

// Makes the native controls that live in the display tree (text fields, text boxes, web views),
// keeps the keyboard focus, and lists the live controls for the host, which presents each
// where its box lies (contentBounds) while isShown().
class NativeControls {
  public:
    NativeControls(EventLoop& loop, Display& display);
    NativeControls(const NativeControls&) = delete;
    NativeControls& operator=(const NativeControls&) = delete;

    // Centred at (x, y). A field is single-line; a box is multi-line and not editable until set.
    TextInput newTextField(const Group& parent, double x, double y, double width, double height);
    TextInput newTextBox(const Group& parent, double x, double y, double width, double height);
    WebView newWebView(const Group& parent, double x, double y, double width, double height);

    // The control that gets the keyboard: the old one hears "ended", the new one "began".
    // An empty handle clears the focus (the keyboard closes).
    void setKeyboardFocus(const TextInput& input);
    void clearKeyboardFocus() { setKeyboardFocus({}); }
    // Empty when no live control has the focus.
    TextInput keyboardFocus() const;

    // Live controls in the order they were made; removed ones are dropped here.
    std::vector<TextInput> textInputs();
    std::vector<WebView> webViews();

    EventLoop& loop() const { return loop_; }

  private:
    TextInput newTextInput(const Group& parent, TextInputKind kind, double x, double y, double width,
                           double height);
    DisplayObject newBox(const Group& parent, double x, double y, double width, double height);

    EventLoop& loop_;
    Display& display_;
    std::vector<TextInput> textInputs_;
    std::vector<WebView> webViews_;
    TextInput focus_;
};

} // namespace engine
