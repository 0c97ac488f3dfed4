/*
 * Passes page commands from the app to the host through a queue, and page reports from the host
 * back to the app. Commands pile up in the shared state until the host takes them; a report
 * updates the address and history flags at once and tells the listener on a later turn.
 */
#include "engine/native/WebView.h"

#include "engine/native/NativeState.h"
#include "engine/time/EventLoop.h"

#include <utility>

namespace engine {

struct WebViewState {
    // A plain pointer, so the loop must outlive the use of its web views.
    EventLoop* loop = nullptr;
    std::vector<WebCommand> commands;
    std::string url;
    bool canGoBack = false;
    bool canGoForward = false;
    WebView::Listener listener;
};

namespace {
// url() returns a reference, so an empty handle needs a string that outlives the call.
const std::string kNoAddress;
}

WebView::WebView(std::shared_ptr<Node> node, std::shared_ptr<WebViewState> state)
    : DisplayObject(std::move(node)), state_(std::move(state)) {}

WebView WebView::make(std::shared_ptr<Node> node, EventLoop& loop) {
    auto state = std::make_shared<WebViewState>();
    state->loop = &loop;
    return WebView(std::move(node), std::move(state));
}

namespace {
// Commands to an empty handle or a removed view are dropped without a sign to the caller.
void give(const std::shared_ptr<WebViewState>& state, const DisplayObject& view, WebCommandType type,
          std::string address = {}) {
    if (state && !view.isRemoved()) {
        state->commands.push_back({type, std::move(address)});
        // Wakes the loop, so that the host's poller sees the command on the next turn.
        state->loop->post([] {});
    }
}
} // namespace

void WebView::request(std::string address) const {
    give(state_, *this, WebCommandType::load, std::move(address));
}

void WebView::requestResource(std::string file) const {
    give(state_, *this, WebCommandType::loadResource, std::move(file));
}

void WebView::back() const {
    give(state_, *this, WebCommandType::back);
}

void WebView::forward() const {
    give(state_, *this, WebCommandType::forward);
}

void WebView::reload() const {
    give(state_, *this, WebCommandType::reload);
}

bool WebView::canGoBack() const {
    return state_ && state_->canGoBack;
}

bool WebView::canGoForward() const {
    return state_ && state_->canGoForward;
}

const std::string& WebView::url() const {
    return state_ ? state_->url : kNoAddress;
}

void WebView::setListener(Listener listener) const {
    if (state_ && !isRemoved()) {
        state_->listener = std::move(listener);
    }
}

// Does not check for removal, so commands queued before the view was removed can still be taken.
std::vector<WebCommand> WebView::takeCommands() const {
    if (!state_) {
        return {};
    }
    // Leaves an empty queue behind, so each command is handed out once.
    return std::exchange(state_->commands, {});
}

bool WebView::hasCommands() const {
    return state_ && !state_->commands.empty();
}

void WebView::reportLoaded(std::string address, bool canGoBack, bool canGoForward) const {
    if (!state_ || isRemoved()) {
        return;
    }
    // Copied here because the event below takes the string by move. The getters give the new
    // values before the listener runs.
    state_->url = address;
    state_->canGoBack = canGoBack;
    state_->canGoForward = canGoForward;
    WebViewEvent event{std::move(address), canGoBack, canGoForward, *this};
    std::weak_ptr<WebViewState> weak = state_;
    // Each event carries its own address and flags, so two reports before the next turn are told
    // as two different pages.
    state_->loop->post([weak, event] {
        auto live = weak.lock();
        if (live && live->listener && !event.target.isRemoved()) {
            // Copied so that a listener that calls setListener does not destroy the function it is
            // running in.
            const auto listener = live->listener;
            listener(event);
        }
    });
}

bool WebView::isShown() const {
    return isShownInTree(*this);
}

double WebView::effectiveAlpha() const {
    return alphaInTree(*this);
}

} // namespace engine
