/*
 * Keeps the open alerts and answers each one once. show() stores the visible part in open_ and the
 * callback in callbacks_ under the same id; press() and cancel() both end in close(), which
 * removes the two entries together and posts the callback to the event loop.
 */
#include "engine/native/Alerts.h"

#include "engine/time/EventLoop.h"

#include <algorithm>

namespace engine {

AlertId Alerts::show(std::string title, std::string message, std::vector<std::string> buttons,
                     Callback onDone) {
    if (buttons.empty()) {
        buttons.emplace_back("OK");
    }
    const AlertId id = nextId_++;
    open_.push_back({id, std::move(title), std::move(message), std::move(buttons)});
    callbacks_.push_back({id, std::move(onDone)});
    ++revision_;
    return id;
}

bool Alerts::close(AlertId id, AlertEvent event) {
    const auto shown =
        std::find_if(open_.begin(), open_.end(), [id](const OpenAlert& a) { return a.id == id; });
    if (shown == open_.end()) {
        return false;
    }
    open_.erase(shown);
    ++revision_;
    const auto entry =
        std::find_if(callbacks_.begin(), callbacks_.end(), [id](const Entry& e) { return e.id == id; });
    // Moved out before the erase destroys the entry. The search needs no end check, because an id
    // found in open_ also has its entry here.
    Callback onDone = std::move(entry->onDone);
    callbacks_.erase(entry);
    if (onDone) {
        loop_.post([onDone = std::move(onDone), event] { onDone(event); });
    }
    return true;
}

void Alerts::cancel(AlertId id) {
    close(id, AlertEvent{AlertAction::cancelled, 0, id});
}

bool Alerts::press(AlertId id, int index) {
    const auto shown =
        std::find_if(open_.begin(), open_.end(), [id](const OpenAlert& a) { return a.id == id; });
    // With two buttons, 1 and 2 pass; 0 and 3 are refused and leave the alert open.
    if (shown == open_.end() || index < 1 || index > static_cast<int>(shown->buttons.size())) {
        return false;
    }
    return close(id, AlertEvent{AlertAction::clicked, index, id});
}

} // namespace engine
