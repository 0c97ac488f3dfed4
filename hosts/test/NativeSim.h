#pragma once

#include "engine/Runtime.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testhost {

// Plays the part of the platform's native side in tests: a browser per web view that keeps its
// own history and loads at once (or, while loads are held, when a test finishes them), and a
// clipboard that answers pastes from its content. Sounds play until a test finishes them.
class NativeSim {
  public:
    explicit NativeSim(engine::Runtime& runtime);
    ~NativeSim();
    NativeSim(const NativeSim&) = delete;
    NativeSim& operator=(const NativeSim&) = delete;

    // While held, loads wait in pending() until finishLoad.
    void holdLoads(bool hold) { holdLoads_ = hold; }
    // Finishes the oldest held load of the view; false when none waits.
    bool finishLoad(const engine::WebView& view);
    std::vector<std::string> pending(const engine::WebView& view) const;
    // The user followed a link: a new page in the view's history.
    void navigate(const engine::WebView& view, const std::string& address);
    // The addresses of the view's history, oldest first, and the position shown (0-based, -1 none).
    std::vector<std::string> history(const engine::WebView& view) const;
    int historyIndex(const engine::WebView& view) const;

    // What a resource file loads as.
    static std::string resourceAddress(const std::string& file) { return "file://" + file; }

  private:
    struct Browser {
        std::weak_ptr<engine::Node> node;
        std::vector<std::string> entries;
        int index = -1;
        std::vector<std::string> held;
    };

    void poll();
    Browser& browserOf(const engine::WebView& view);
    const Browser* find(const engine::WebView& view) const;
    void run(const engine::WebView& view, const engine::WebCommand& command);
    void show(const engine::WebView& view, Browser& browser);

    engine::Runtime& runtime_;
    engine::EventLoop::PollerId poller_;
    std::vector<Browser> browsers_;
    bool holdLoads_ = false;
};

} // namespace testhost
