#pragma once

#include "engine/Guard.h"
#include "engine/time/EventLoop.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using TimerId = int;

inline constexpr int kForever = 0; // iterations of a timer that repeats until cancelled

struct TimerEvent {
    TimerId timer = 0;
    int count = 1; // 1 at the first firing
};

struct TimerOptions {
    int iterations = 1; // n > 0 times, kForever (or any n <= 0) until cancelled
    // A timer with an owner (usually a scene's view or an overlay group: `view.lifetime()`) dies
    // with it.
    Lifetime owner;
    std::string tag;
};

// Timers on the event loop's clock. A timer that falls due runs on the loop, never inside
// another handler; timers due at the same moment run in the order they were started.
class Timers final : public TimedSource {
  public:
    using Callback = std::function<void(const TimerEvent&)>;

    explicit Timers(EventLoop& loop);
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Delays below 0 count as 0 (due on the next turn); a repeating timer waits at least 1 ms
    // between firings, so a zero delay cannot spin the loop.
    TimerId performWithDelay(double delayMs, Callback callback, TimerOptions options = {});
    void cancel(TimerId id);
    void pause(TimerId id);
    void resume(TimerId id);
    void cancelTag(std::string_view tag);
    void pauseTag(std::string_view tag);
    void resumeTag(std::string_view tag);
    void cancelAll();
    // Alive: neither finished, cancelled nor orphaned by its owner's removal.
    bool isActive(TimerId id) const;

    std::optional<double> nextDue(double now) const override;
    void runDue(double now) override;

  private:
    struct Entry {
        TimerId id = 0;
        double period = 0;
        double due = 0;
        int iterations = 1;
        int count = 0;
        bool paused = false;
        double remainingWhenPaused = 0;
        Lifetime owner;
        std::string tag;
        Callback callback;
    };

    Entry* find(TimerId id);
    const Entry* find(TimerId id) const;
    void dropOrphans();

    EventLoop& loop_;
    std::vector<Entry> entries_;
    TimerId nextId_ = 1;
};

} // namespace engine
