#include "hosts/test/Driver.h"

#include <algorithm>

namespace testhost {

namespace {

// The byte length of the last UTF-8 character of a text (0 for an empty one).
std::size_t lastCharacterLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        ++length;
        const auto byte = static_cast<unsigned char>(text[text.size() - length]);
        if ((byte & 0xC0) != 0x80) {
            break;
        }
    }
    return length;
}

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

bool Driver::type(std::string_view text) {
    const auto focus = focusedInput();
    if (!focus) {
        return false;
    }
    bool accepted = true;
    for (std::size_t i = 0; i < text.size() && accepted;) {
        const std::size_t length =
            std::min(characterLength(static_cast<unsigned char>(text[i])), text.size() - i);
        accepted = focus->userEdit(focus->text() + std::string(text.substr(i, length)));
        i += length;
        runUntilIdle();
    }
    return accepted;
}

bool Driver::backspace() {
    const auto focus = focusedInput();
    if (!focus || focus->text().empty()) {
        return false;
    }
    std::string text = focus->text();
    text.resize(text.size() - lastCharacterLength(text));
    const bool accepted = focus->userEdit(std::move(text));
    runUntilIdle();
    return accepted;
}

bool Driver::submit() {
    const auto focus = focusedInput();
    if (!focus || focus->inputKind() != engine::TextInputKind::field) {
        return false;
    }
    focus->userSubmit();
    runUntilIdle();
    return true;
}

std::vector<engine::TextInput> Driver::textInputs() const {
    return runtime_.native().textInputs();
}

std::vector<engine::OpenAlert> Driver::alerts() const {
    return runtime_.alerts().open();
}

bool Driver::answerAlert(std::string_view button) {
    return answerAlert({}, button);
}

bool Driver::answerAlert(std::string_view title, std::string_view button) {
    const auto& open = runtime_.alerts().open();
    for (auto alert = open.rbegin(); alert != open.rend(); ++alert) {
        if (!title.empty() && alert->title != title) {
            continue;
        }
        const auto found = std::find(alert->buttons.begin(), alert->buttons.end(), button);
        if (found != alert->buttons.end()) {
            runtime_.alerts().press(alert->id, static_cast<int>(found - alert->buttons.begin()) + 1);
            runUntilIdle();
            return true;
        }
    }
    return false;
}

std::vector<engine::WebView> Driver::webViews() const {
    return runtime_.native().webViews();
}

bool Driver::finishSound(std::string_view file, bool naturally) {
    const auto& playing = runtime_.audio().playing();
    for (auto sound = playing.rbegin(); sound != playing.rend(); ++sound) {
        if (sound->file == file) {
            runtime_.audio().finish(sound->channel, naturally);
            runUntilIdle();
            return true;
        }
    }
    return false;
}

} // namespace testhost
