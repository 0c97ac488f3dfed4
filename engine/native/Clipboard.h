#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class EventLoop;

enum class ClipboardType { none, text, file, url };

// What the clipboard holds: a text, a file (name and folder) or an address.
struct ClipboardContent {
    ClipboardType type = ClipboardType::none;
    std::string text; // text: the text; url: the address; file: the file's name
    std::string folder;
};

// The system clipboard. The model keeps what it holds; the host mirrors it both ways: it
// pushes a copy made by the app to the system (takeCopied) and refreshes content() from the
// system before answering pastes (answerPastes).
class Clipboard {
  public:
    using PasteCallback = std::function<void(const ClipboardContent&)>;

    explicit Clipboard(EventLoop& loop) : loop_(loop) {}
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    void copy(std::string text);
    // The callback gets what the clipboard holds, later on the event loop.
    void paste(PasteCallback callback);

    const ClipboardContent& content() const { return content_; }
    // Host side: what the system clipboard now holds.
    void setContent(ClipboardContent content) { content_ = std::move(content); }
    // Host side: the text the app copied since the last call, if any.
    bool takeCopied(std::string& text);
    bool hasPendingPastes() const { return !pastes_.empty(); }
    // Host side: answers every waiting paste with content().
    void answerPastes();

  private:
    EventLoop& loop_;
    ClipboardContent content_;
    bool copied_ = false;
    std::vector<PasteCallback> pastes_;
};

} // namespace engine
