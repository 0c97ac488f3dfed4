/*
 * Holds the clipboard's content and queues paste callbacks until the host has them answered
 * through the event loop.
 */
#include "engine/native/Clipboard.h"

#include "engine/time/EventLoop.h"

#include <utility>

namespace engine {

void Clipboard::copy(std::string text) {
    content_ = ClipboardContent{ClipboardType::text, std::move(text), {}};
    copied_ = true;
}

void Clipboard::paste(PasteCallback callback) {
    if (callback) {
        pastes_.push_back(std::move(callback));
        loop_.post([] {}); // the host's poller answers on the next turn
    }
}

bool Clipboard::takeCopied(std::string& text) {
    if (!copied_) {
        return false;
    }
    // Clearing the flag hands a copy over once; after two copies in a row only the later text
    // remains.
    copied_ = false;
    text = content_.text;
    return true;
}

void Clipboard::answerPastes() {
    for (auto& callback : std::exchange(pastes_, {})) {
        loop_.post([callback = std::move(callback), content = content_] { callback(content); });
    }
}

} // namespace engine
