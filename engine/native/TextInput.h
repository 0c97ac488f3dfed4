#pragma once

#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class NativeControls;
struct TextInputState;
struct UserInputEvent;

enum class TextInputKind { field, box }; // a single-line field or a multi-line box
// number: the numeric keyboard, digits only; decimal: the numeric keyboard with one decimal point.
enum class InputType { text, number, decimal };
enum class UserInputPhase { began, editing, submitted, ended };

constexpr std::string_view phaseName(UserInputPhase phase) {
    switch (phase) {
    case UserInputPhase::began:
        return "began";
    case UserInputPhase::editing:
        return "editing";
    case UserInputPhase::submitted:
        return "submitted";
    case UserInputPhase::ended:
        return "ended";
    }
    return "";
}

// A native text field or text box. It sits in the display tree as a transparent box of its size,
// so it moves, fades and goes with its groups; the host draws the real control over that box.
// The model holds the text and the style; events reach the listener on the event loop, never
// inside the call that caused them.
class TextInput : public DisplayObject {
  public:
    using Listener = std::function<void(const UserInputEvent&)>;

    TextInput() = default;

    TextInputKind inputKind() const;
    const std::string& text() const;
    // From code: changes the text without an event.
    void setText(std::string text) const;
    const std::string& placeholder() const;
    void setPlaceholder(std::string text) const;
    double fontSize() const;
    void setFontSize(double size) const;
    const std::string& fontName() const;
    void setFont(std::string name) const;
    Color textColor() const;
    void setTextColor(Color color) const;
    TextAlign align() const;
    void setAlign(TextAlign align) const;
    InputType inputType() const;
    void setInputType(InputType type) const;
    bool hasBackground() const;
    void setHasBackground(bool value) const;
    // Fields are always editable; a box only when set so.
    bool isEditable() const;
    void setEditable(bool value) const;
    void setListener(Listener listener) const;

    bool hasFocus() const;

    // What the user does, reported by the host (or a test):
    // tapped into the control: it takes the keyboard focus ("began").
    void userFocus() const;
    // Changed the text: "editing" with the new text; false when the control takes no such text
    // (removed, not editable, a number field given anything but digits, a decimal field anything
    // but digits with at most one point).
    bool userEdit(std::string newText) const;
    // Pressed the return key of a field: "submitted". A box takes return as a line break.
    void userSubmit() const;

    // Grows with every change the host must show (text, style); hosts compare it per frame.
    std::uint64_t revision() const;
    // Shown: not removed, it and its groups visible and above alpha 0.
    bool isShown() const;
    // Its alpha times its groups' alphas.
    double effectiveAlpha() const;

  private:
    friend class NativeControls;
    TextInput(std::shared_ptr<Node> node, std::shared_ptr<TextInputState> state);
    static TextInput make(std::shared_ptr<Node> node, NativeControls& owner, TextInputKind kind);
    // "began" when it gains the keyboard, "ended" when it loses it.
    void postFocusEvent(bool gained) const;

    std::shared_ptr<TextInputState> state_;
};

struct UserInputEvent {
    UserInputPhase phase = UserInputPhase::began;
    std::string text;    // the text now ("editing": after the change)
    std::string oldText; // "editing": the text before the change
    TextInput target;
};

} // namespace engine
