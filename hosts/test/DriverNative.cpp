/*
 * Works the native side of the app for the Driver: typing into the focused control, answering
 * alerts and ending sounds. Keys and alert buttons go through the input path, while the state is
 * read from the runtime's own models. Typing is cut into single characters, each sent to whichever
 * control has the focus at that moment. After a key, a button press or a finished sound the app
 * settles before the call returns.
 */
#include "hosts/test/Driver.h"

#include <algorithm>

namespace testhost {

namespace {

// Length in bytes of a UTF-8 character, from the top bits of its first byte: 0xC3 >> 5 is 0x6, so
// 2; 0xE2 >> 4 is 0xE, so 3. A byte that cannot start a character counts as 1, so type() still
// moves on.
std::size_t characterLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

} // namespace

std::optional<engine::TextInput> Driver::focusedInput() const {
    engine::TextInput focus = runtime_.native().keyboardFocus();
    if (!focus) {
        return std::nullopt;
    }
    return focus;
}

bool Driver::typeKey(const TypedKey& key) {
    const auto focus = focusedInput();
    if (!focus) {
        return false;
    }
    // The verdict is taken before settling, since the app may then change the text or move the
    // focus.
    const bool accepted = input_->typeKey(*focus, key);
    runUntilIdle();
    return accepted;
}

// Stops at the first refused character and leaves the earlier ones in place. Empty text is
// accepted as long as something has the focus.
bool Driver::type(std::string_view text) {
    if (!focusedInput()) {
        return false;
    }
    bool accepted = true;
    for (std::size_t i = 0; i < text.size() && accepted;) {
        // Capped at what is left, in case the text ends in the middle of a character.
        const std::size_t length =
            std::min(characterLength(static_cast<unsigned char>(text[i])), text.size() - i);
        accepted = typeKey({TypedKey::Kind::character, std::string(text.substr(i, length))});
        i += length;
    }
    return accepted;
}

// With nothing to delete, no key is sent.
bool Driver::backspace() {
    const auto focus = focusedInput();
    if (!focus || focus->text().empty()) {
        return false;
    }
    return typeKey({TypedKey::Kind::backspace, {}});
}

bool Driver::submit() {
    const auto focus = focusedInput();
    if (!focus || focus->inputKind() != engine::TextInputKind::field) {
        return false;
    }
    return typeKey({TypedKey::Kind::submit, {}});
}

std::vector<engine::TextInput> Driver::textInputs() const {
    return runtime_.native().textInputs();
}

std::vector<engine::TextInput> Driver::seenInputs() const {
    std::vector<engine::TextInput> seen;
    for (const engine::TextInput& input : textInputs()) {
        if (input.isShown() && describe(input).seen) {
            seen.push_back(input);
        }
    }
    return seen;
}

std::vector<engine::OpenAlert> Driver::alerts() const {
    return runtime_.alerts().open();
}

bool Driver::answerAlert(std::string_view button) {
    return answerAlert({}, button);
}

// Searches from the newest alert back and passes over those without the button, so an older one
// may be answered. An empty title fits them all. Buttons count from 1: "OK" in {"Cancel", "OK"} is
// 2.
bool Driver::answerAlert(std::string_view title, std::string_view button) {
    const auto& open = runtime_.alerts().open();
    for (auto alert = open.rbegin(); alert != open.rend(); ++alert) {
        if (!title.empty() && alert->title != title) {
            continue;
        }
        const auto found = std::find(alert->buttons.begin(), alert->buttons.end(), button);
        if (found != alert->buttons.end()) {
            return pressAlertButton(alert->id, static_cast<int>(found - alert->buttons.begin()) + 1);
        }
    }
    return false;
}

bool Driver::pressAlertButton(engine::AlertId alert, int index) {
    const bool pressed = input_->pressAlertButton(alert, index);
    runUntilIdle();
    return pressed;
}

std::vector<engine::WebView> Driver::webViews() const {
    return runtime_.native().webViews();
}

bool Driver::finishSound(std::string_view file, bool naturally) {
    const auto& playing = runtime_.audio().playing();
    for (auto sound = playing.rbegin(); sound != playing.rend(); ++sound) {
        if (sound->file == file) {
            // Finishing may change the list being walked, so the loop is left right after it.
            runtime_.audio().finish(sound->channel, naturally);
            runUntilIdle();
            return true;
        }
    }
    return false;
}

} // namespace testhost
