/*
 * Runs pollers, queued tasks and timed sources on the calling thread, and drives time forward.
 * runTurn does the work, runUntilIdle repeats it until nothing waits, and advance wraps that in
 * real sleeping or in jumps of a virtual clock. The stored turnTime_ links them: idleness is
 * judged at the time the last turn used.
 */
#include "engine/time/EventLoop.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {
constexpr int kIdleTurnLimit = 100000;
}

void EventLoop::post(Task task) {
    tasks_.push_back(std::move(task));
}

EventLoop::PollerId EventLoop::addPoller(Task poller) {
    const PollerId id = nextPollerId_++;
    pollers_.push_back({id, std::move(poller)});
    return id;
}

void EventLoop::removePoller(PollerId id) {
    std::erase_if(pollers_, [id](const Poller& poller) { return poller.id == id; });
}

void EventLoop::addSource(TimedSource& source) {
    sources_.push_back(&source);
}

bool EventLoop::runTurn() {
    bool ran = false;
    // Copy: a poller may add or remove pollers.
    const auto pollers = pollers_;
    for (const auto& poller : pollers) {
        poller.run();
    }
    std::deque<Task> batch;
    // Tasks that pollers have just posted are already in the queue and run in this turn; those
    // posted by the batch go into the emptied queue.
    batch.swap(tasks_);
    while (!batch.empty()) {
        Task task = std::move(batch.front());
        batch.pop_front();
        task();
        ran = true;
    }
    // One time for the whole turn: a source asked whether it is due at a moment must run at
    // that same moment, or on a real clock a running transition would never be due again.
    turnTime_ = now();
    for (TimedSource* source : sources_) {
        const auto due = source->nextDue(turnTime_);
        if (due && *due <= turnTime_) {
            source->runDue(turnTime_);
            ran = true;
        }
    }
    return ran || !tasks_.empty();
}

void EventLoop::runUntilIdle() {
    for (int turn = 0; turn < kIdleTurnLimit; ++turn) {
        runTurn();
        if (isIdle()) {
            return;
        }
    }
}

std::optional<double> EventLoop::nextDueAt(double time) const {
    std::optional<double> earliest;
    for (const TimedSource* source : sources_) {
        const auto due = source->nextDue(time);
        if (due && (!earliest || *due < *earliest)) {
            earliest = due;
        }
    }
    return earliest;
}

bool EventLoop::isDueAt(double time) const {
    const auto due = nextDueAt(time);
    return due && *due <= time;
}

void EventLoop::advance(double ms) {
    // A negative ms counts as 0, which still runs what is due now.
    const double target = now() + std::max(0.0, ms);
    auto* virtualClock = dynamic_cast<VirtualClock*>(&clock_);
    if (virtualClock == nullptr) {
        while (now() < target) {
            runUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        runUntilIdle();
        return;
    }
    // Settles waiting work before time moves, so a queued task that starts a timer counts its
    // delay from the present.
    runUntilIdle();
    for (int step = 0; step < kIdleTurnLimit; ++step) {
        // Asked afresh after each stop. Going from 0 to 100 with a timer at 30 that starts another
        // of 20 ms, the clock stops at 30 and 50, then moves to 100.
        const auto due = nextDue();
        if (!due || *due > target) {
            break;
        }
        virtualClock->moveTo(*due);
        runUntilIdle();
    }
    virtualClock->moveTo(target);
    runUntilIdle();
}

} // namespace engine
