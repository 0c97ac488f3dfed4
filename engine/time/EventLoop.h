#pragma once

#include "engine/time/Clock.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// Something on the loop that falls due at moments of time: timers, transitions.
class TimedSource {
  public:
    virtual ~TimedSource() = default;
    // The earliest moment (clock milliseconds) at which something is due, if any, for a loop
    // whose time is `now`; a source that wants to run whenever time has moved answers `now`.
    // The loop asks with the same `now` it then runs at, so nothing due can be missed.
    virtual std::optional<double> nextDue(double now) const = 0;
    // Runs everything due at or before now.
    virtual void runDue(double now) = 0;
};

// The one thread's loop. Each turn runs the pollers, then the tasks posted before the turn
// began, then what the timed sources have due; a task posted during a turn waits for the next,
// so no handler runs inside another.
class EventLoop {
  public:
    using Task = std::function<void()>;
    using PollerId = int;

    explicit EventLoop(Clock& clock) : clock_(clock) {}

    Clock& clock() const { return clock_; }
    double now() const { return clock_.millisSinceLaunch(); }

    void post(Task task);
    // Called at the start of every turn, e.g. to deliver network replies on this thread.
    PollerId addPoller(Task poller);
    void removePoller(PollerId id);
    // Timed sources are owned elsewhere and must outlive the loop's use of them.
    void addSource(TimedSource& source);

    // One turn: the pollers, the tasks, then what is due at the clock's time read once after
    // the tasks. True when it ran any task or anything due.
    bool runTurn();
    // Turns until nothing is left to do at the time of the last turn (bounded, so a task that
    // keeps posting itself cannot hang the caller). On a real clock a running transition takes
    // one step here, not one per turn until it ends.
    void runUntilIdle();
    // Nothing left at the time of the last turn: no task waits and nothing was due then.
    bool isIdle() const { return tasks_.empty() && !isDueAt(turnTime_); }
    // The earliest due moment over all timed sources, at the clock's current time.
    std::optional<double> nextDue() const { return nextDueAt(now()); }
    bool hasPendingTasks() const { return !tasks_.empty(); }

    // Moves a virtual clock forward by ms, stopping at every due moment on the way in time
    // order, so timers started by timers fire when they should. With a real clock it runs
    // turns until that much real time has passed.
    void advance(double ms);

  private:
    struct Poller {
        PollerId id;
        Task run;
    };

    std::optional<double> nextDueAt(double time) const;
    bool isDueAt(double time) const;

    Clock& clock_;
    std::deque<Task> tasks_;
    std::vector<Poller> pollers_;
    std::vector<TimedSource*> sources_;
    PollerId nextPollerId_ = 1;
    double turnTime_ = 0; // the time the last turn ran its timed sources at
};

} // namespace engine
