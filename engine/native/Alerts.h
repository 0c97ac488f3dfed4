#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class EventLoop;

using AlertId = int;

enum class AlertAction { clicked, cancelled };

struct AlertEvent {
    AlertAction action = AlertAction::clicked;
    int index = 0; // the button pressed, 1 for the first; 0 when cancelled
    AlertId alert = 0;
};

struct OpenAlert {
    AlertId id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// Native alert dialogs. Several may be open at once; each is answered on its own, in any order.
// The host shows what open() lists and reports the button pressed.
class Alerts {
  public:
    using Callback = std::function<void(const AlertEvent&)>;

    explicit Alerts(EventLoop& loop) : loop_(loop) {}
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    // An alert without buttons gets "OK", so that it can always be closed.
    AlertId show(std::string title, std::string message, std::vector<std::string> buttons,
                 Callback onDone = {});
    // Closes an open alert; its callback hears "cancelled". Nothing for a closed one.
    void cancel(AlertId id);

    // Open alerts, oldest first.
    const std::vector<OpenAlert>& open() const { return open_; }
    // Host side: the user pressed button index (1-based). False when no such alert or button.
    bool press(AlertId id, int index);
    std::uint64_t revision() const { return revision_; }

  private:
    struct Entry {
        AlertId id;
        Callback onDone;
    };

    bool close(AlertId id, AlertEvent event);

    EventLoop& loop_;
    std::vector<OpenAlert> open_;
    std::vector<Entry> callbacks_;
    AlertId nextId_ = 1;
    std::uint64_t revision_ = 0;
};

} // namespace engine
