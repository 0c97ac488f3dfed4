#pragma once

#include "engine/http/HttpClient.h"
#include "engine/time/EventLoop.h"

#include <QTimer>
#include <cstdint>
#include <functional>

namespace qthost {

// Runs the engine's loop from Qt's: a frame every 1/fps seconds while anything is queued,
// moving or on the network, a single wake-up at the next timer otherwise, and nothing when
// there is nothing to wait for. `redraw` is called after every frame in which something ran.
class FrameDriver {
  public:
    FrameDriver(engine::EventLoop& loop, const engine::HttpClient& http, int framesPerSecond,
                std::function<void()> redraw);

    // Input arrived (a touch, a key): run a frame soon and draw it.
    void wake();
    // Frames run so far.
    std::uint64_t frames() const { return frames_; }

  private:
    void frame();
    void scheduleNext();

    engine::EventLoop& loop_;
    const engine::HttpClient& http_;
    int frameMs_;
    std::function<void()> redraw_;
    QTimer timer_;
    bool dirty_ = true;
    std::uint64_t frames_ = 0;
};

} // namespace qthost
