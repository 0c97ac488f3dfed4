#pragma once

#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class EventLoop;
struct WebViewState;
struct WebViewEvent;

enum class WebCommandType { load, loadResource, back, forward, reload };

// What the app asked of the page; the host carries it out and reports each loaded address.
struct WebCommand {
    WebCommandType type = WebCommandType::load;
    std::string address; // load: the address; loadResource: a file of the resource folder
};

// A native web view. Like a text input it sits in the display tree as a transparent box of its
// size and goes with its groups; the host shows the page there. History belongs to the host's
// browser: the model only passes commands on and keeps what the host last reported.
class WebView : public DisplayObject {
  public:
    using Listener = std::function<void(const WebViewEvent&)>;

    WebView() = default;

    void request(std::string address) const;
    void requestResource(std::string file) const;
    void back() const;
    void forward() const;
    void reload() const;
    // As of the last loaded address (false before the first).
    bool canGoBack() const;
    bool canGoForward() const;
    // The last loaded address; empty before the first.
    const std::string& url() const;
    // Told once per loaded address, on the event loop.
    void setListener(Listener listener) const;

    // Host side: the commands given since the last call, in order.
    std::vector<WebCommand> takeCommands() const;
    bool hasCommands() const;
    // Host side: a page finished loading at this address.
    void reportLoaded(std::string address, bool canGoBack, bool canGoForward) const;

    bool isShown() const;
    double effectiveAlpha() const;

  private:
    friend class NativeControls;
    WebView(std::shared_ptr<Node> node, std::shared_ptr<WebViewState> state);
    static WebView make(std::shared_ptr<Node> node, EventLoop& loop);

    std::shared_ptr<WebViewState> state_;
};

struct WebViewEvent {
    std::string url;
    bool canGoBack = false;
    bool canGoForward = false;
    WebView target;
};

} // namespace engine
