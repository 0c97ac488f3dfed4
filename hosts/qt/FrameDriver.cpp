#include "hosts/qt/FrameDriver.h"

#include <algorithm>
#include <cmath>

namespace qthost {

namespace {
constexpr int kTurnsPerFrame = 100;
}

FrameDriver::FrameDriver(engine::EventLoop& loop, const engine::HttpClient& http, int framesPerSecond,
                         std::function<void()> redraw)
    : loop_(loop), http_(http), frameMs_(std::max(1, 1000 / std::max(1, framesPerSecond))),
      redraw_(std::move(redraw)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { frame(); });
    timer_.start(0);
}

void FrameDriver::wake() {
    dirty_ = true;
    if (!timer_.isActive() || timer_.remainingTime() > 0) {
        timer_.start(0);
    }
}

void FrameDriver::frame() {
    // A reply may change the view from inside a poller, which the loop does not count as work.
    bool changed = dirty_ || http_.busy();
    // Until the frame's work is done; a running transition takes one step per frame.
    for (int turn = 0; turn < kTurnsPerFrame; ++turn) {
        changed = loop_.runTurn() || changed;
        if (loop_.isIdle()) {
            break;
        }
    }
    dirty_ = false;
    if (changed) {
        redraw_();
    }
    ++frames_;
    scheduleNext();
}

void FrameDriver::scheduleNext() {
    if (loop_.hasPendingTasks() || http_.busy()) {
        timer_.start(frameMs_);
        return;
    }
    const auto due = loop_.nextDue();
    if (!due) {
        return; // idle until input wakes us
    }
    const double wait = *due - loop_.now();
    timer_.start(std::max(frameMs_, int(std::ceil(std::max(0.0, wait)))));
}

} // namespace qthost
