/*
 * Keeps the text, style and listener of a native text control in a state block that copies of a
 * handle share. Changes from code are stored directly and raise the revision, while what the user
 * does is checked first and then told to the listener through the event loop. Focus is held by the
 * owning NativeControls, which the control asks for it and which calls back to post the focus
 * events. An empty handle reads defaults, and a removed control ignores changes.
 */
#include "engine/native/TextInput.h"

#include "engine/Host.h"
#include "engine/native/NativeControls.h"
#include "engine/native/NativeState.h"
#include "engine/time/EventLoop.h"

#include <algorithm>

namespace engine {

struct TextInputState {
    // A plain pointer: the NativeControls must outlive every use of its controls that reaches for
    // the loop or the focus.
    NativeControls* owner = nullptr;
    TextInputKind kind = TextInputKind::field;
    std::string text;
    std::string placeholder;
    double fontSize = 14;
    std::string fontName = std::string(kSystemFont);
    Color textColor{0, 0, 0, 1};
    TextAlign align = TextAlign::left;
    InputType inputType = InputType::text;
    bool hasBackground = true;
    bool editable = true;
    TextInput::Listener listener;
    std::uint64_t revision = 0;
};

namespace {

// Some getters return references, so the defaults need storage that outlives the call.
TextInputState& fallback() {
    static TextInputState empty; // read-only stand-in for an empty handle
    return empty;
}

// Empty text passes, which lets the user clear a number field.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with at most one decimal point.
bool decimalText(std::string_view text) {
    // Splits at the first point, so a second one lands in the tail and fails: "1.5" and "5." pass,
    // "1.2.3" leaves "2.3" and is refused. A sign is refused too.
    const auto point = text.find('.');
    if (point == std::string_view::npos)
        return allDigits(text);
    return allDigits(text.substr(0, point)) && allDigits(text.substr(point + 1));
}

bool takesText(InputType type, std::string_view text) {
    switch (type) {
    case InputType::number:
        return allDigits(text);
    case InputType::decimal:
        return decimalText(text);
    case InputType::text:
        break;
    }
    return true;
}

// Runs the listener on the next turn, unless the control is gone by then.
void postEvent(const TextInput& input, const std::shared_ptr<TextInputState>& state, UserInputEvent event) {
    // Checked here and again at delivery, because the control can be removed between the post and
    // the loop's turn. The listener is also looked up only then, so one set in the meantime gets
    // the event.
    if (!state || !state->owner || input.isRemoved()) {
        return;
    }
    event.target = input;
    std::weak_ptr<TextInputState> weak = state;
    state->owner->loop().post([weak, event] {
        auto live = weak.lock();
        if (live && live->listener && !event.target.isRemoved()) {
            // Copy: the listener may replace itself.
            const auto listener = live->listener;
            listener(event);
        }
    });
}

} // namespace

TextInput::TextInput(std::shared_ptr<Node> node, std::shared_ptr<TextInputState> state)
    : DisplayObject(std::move(node)), state_(std::move(state)) {}

#define TEXT_INPUT_GETTER(type, name, field)                                                                 \
    type TextInput::name() const {                                                                           \
        return state_ ? state_->field : fallback().field;                                                    \
    }
// Raises the revision even when the value is the same. After removal the setters do nothing,
// though the getters still give the last values.
#define TEXT_INPUT_SETTER(type, name, field)                                                                 \
    void TextInput::name(type value) const {                                                                 \
        if (state_ && !isRemoved()) {                                                                        \
            state_->field = std::move(value);                                                                \
            ++state_->revision;                                                                              \
        }                                                                                                    \
    }

TEXT_INPUT_GETTER(TextInputKind, inputKind, kind)
TEXT_INPUT_GETTER(const std::string&, text, text)
TEXT_INPUT_SETTER(std::string, setText, text)
TEXT_INPUT_GETTER(const std::string&, placeholder, placeholder)
TEXT_INPUT_SETTER(std::string, setPlaceholder, placeholder)
TEXT_INPUT_GETTER(double, fontSize, fontSize)
TEXT_INPUT_SETTER(double, setFontSize, fontSize)
TEXT_INPUT_GETTER(const std::string&, fontName, fontName)
TEXT_INPUT_SETTER(std::string, setFont, fontName)
TEXT_INPUT_GETTER(Color, textColor, textColor)
TEXT_INPUT_SETTER(Color, setTextColor, textColor)
TEXT_INPUT_GETTER(TextAlign, align, align)
TEXT_INPUT_SETTER(TextAlign, setAlign, align)
TEXT_INPUT_GETTER(InputType, inputType, inputType)
TEXT_INPUT_SETTER(InputType, setInputType, inputType)
TEXT_INPUT_GETTER(bool, hasBackground, hasBackground)
TEXT_INPUT_SETTER(bool, setHasBackground, hasBackground)
TEXT_INPUT_GETTER(std::uint64_t, revision, revision)

#undef TEXT_INPUT_GETTER
#undef TEXT_INPUT_SETTER

bool TextInput::isEditable() const {
    // A field ignores the stored flag, so setEditable(false) has no effect on it; an empty handle
    // is not editable.
    return state_ && (state_->kind == TextInputKind::field || state_->editable);
}

void TextInput::setEditable(bool value) const {
    if (state_ && !isRemoved()) {
        state_->editable = value;
        ++state_->revision;
    }
}

void TextInput::setListener(Listener listener) const {
    // The revision stays as it is, since the listener changes nothing the host shows.
    if (state_ && !isRemoved()) {
        state_->listener = std::move(listener);
    }
}

bool TextInput::hasFocus() const {
    // With no focus, keyboardFocus() is empty, so an empty handle is ruled out before the
    // comparison.
    return state_ && state_->owner && *this && state_->owner->keyboardFocus() == *this;
}

void TextInput::userFocus() const {
    if (state_ && state_->owner && isEditable() && !isRemoved()) {
        state_->owner->setKeyboardFocus(*this);
    }
}

// The input type filters only what comes through here; setText stores its text unchecked.
bool TextInput::userEdit(std::string newText) const {
    if (!state_ || isRemoved() || !isEditable()) {
        return false;
    }
    if (!takesText(state_->inputType, newText)) {
        return false;
    }
    // Unchanged text counts as accepted, but gives no event and no new revision.
    if (newText == state_->text) {
        return true;
    }
    UserInputEvent event;
    event.phase = UserInputPhase::editing;
    // The order matters: the old text is moved out before the new one takes its place, and the
    // event then copies the new one. Going from "12" to "123" gives oldText "12" and text "123".
    event.oldText = std::move(state_->text);
    state_->text = std::move(newText);
    event.text = state_->text;
    ++state_->revision;
    postEvent(*this, state_, std::move(event));
    return true;
}

// Leaves the text and the focus as they are. Removal is checked in postEvent.
void TextInput::userSubmit() const {
    if (!state_ || state_->kind != TextInputKind::field) {
        return;
    }
    UserInputEvent event;
    event.phase = UserInputPhase::submitted;
    event.text = state_->text;
    postEvent(*this, state_, std::move(event));
}

bool TextInput::isShown() const {
    return isShownInTree(*this);
}

double TextInput::effectiveAlpha() const {
    return alphaInTree(*this);
}

TextInput TextInput::make(std::shared_ptr<Node> node, NativeControls& owner, TextInputKind kind) {
    auto state = std::make_shared<TextInputState>();
    state->owner = &owner;
    state->kind = kind;
    // Sets the starting flag only: a new box refuses focus and user edits until setEditable(true).
    state->editable = kind == TextInputKind::field;
    return TextInput(std::move(node), std::move(state));
}

// Takes the text as it is at the focus change, so an edit made before delivery does not alter the
// event.
void TextInput::postFocusEvent(bool gained) const {
    UserInputEvent event;
    event.phase = gained ? UserInputPhase::began : UserInputPhase::ended;
    event.text = text();
    postEvent(*this, state_, std::move(event));
}

} // namespace engine
