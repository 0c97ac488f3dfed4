#pragma once

#include "engine/http/HttpClient.h"
#include "engine/time/EventLoop.h"

namespace engine {

// Delivers a client's replies on the event loop: its pump() runs at the start of every turn for
// as long as this object lives, so no reply can reach a client that is gone.
class HttpOnLoop {
  public:
    HttpOnLoop(EventLoop& loop, HttpClient& client)
        : loop_(loop), poller_(loop.addPoller([&client] { client.pump(); })) {}
    ~HttpOnLoop() { loop_.removePoller(poller_); }
    HttpOnLoop(const HttpOnLoop&) = delete;
    HttpOnLoop& operator=(const HttpOnLoop&) = delete;

  private:
    EventLoop& loop_;
    EventLoop::PollerId poller_;
};

} // namespace engine
