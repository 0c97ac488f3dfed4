/*
 * Turns test input into direct engine calls and reports whether it was accepted. A key press is
 * dispatched as "down" and "up" with the loop run to idle after each, while typed keys become
 * whole-text edits on the focused control.
 */
#include "hosts/test/EngineInput.h"

namespace testhost {

namespace {

// The byte length of the last UTF-8 character of a text (0 for an empty one).
std::size_t lastCharacterLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        ++length;
        const auto byte = static_cast<unsigned char>(text[text.size() - length]);
        // UTF-8 continuation bytes have the form 10xxxxxx, so the scan stops at the first other
        // byte. For C3 A9 it passes A9, stops at C3 and gives 2.
        if ((byte & 0xC0) != 0x80) {
            break;
        }
    }
    return length;
}

} // namespace

void EngineInput::touch(engine::TouchPhase phase, double x, double y, int id) {
    runtime_.touch().post(phase, x, y, id);
}

bool EngineInput::pressKey(std::string_view keyName) {
    auto& events = runtime_.appEvents();
    events.dispatchKey({std::string(keyName), "down"});
    settle();
    const bool consumed = events.dispatchKey({std::string(keyName), "up"});
    settle();
    return consumed;
}

bool EngineInput::typeKey(const engine::TextInput& focus, const TypedKey& key) {
    switch (key.kind) {
    case TypedKey::Kind::character:
        return focus.userEdit(focus.text() + key.character);
    case TypedKey::Kind::backspace: {
        std::string text = focus.text();
        // An empty text gives length 0, so the subtraction cannot wrap.
        text.resize(text.size() - lastCharacterLength(text));
        return focus.userEdit(std::move(text));
    }
    case TypedKey::Kind::submit:
        focus.userSubmit();
        return true;
    }
    return false;
}

bool EngineInput::pressAlertButton(engine::AlertId alert, int index) {
    return runtime_.alerts().press(alert, index);
}

} // namespace testhost
