/*
 * Simulates the native side of web views and the clipboard from inside the engine's loop. A
 * registered poller takes the commands queued on each web view, applies them to a history kept per
 * view, and reports the resulting page back through the view. Loads either navigate at once or
 * join a queue that finishLoad empties one at a time, oldest first.
 */
#include "hosts/test/NativeSim.h"

#include <algorithm>

namespace testhost {

NativeSim::NativeSim(engine::Runtime& runtime)
    : runtime_(runtime), poller_(runtime.loop().addPoller([this] { poll(); })) {}

NativeSim::~NativeSim() {
    // The poller's lambda captures this, so it must be gone before the object is.
    runtime_.loop().removePoller(poller_);
}

void NativeSim::poll() {
    for (const engine::WebView& view : runtime_.native().webViews()) {
        for (const engine::WebCommand& command : view.takeCommands()) {
            run(view, command);
        }
    }
    // Records hold their node weakly and so don't keep it alive; those whose node is gone are
    // dropped here, after the commands have been run.
    std::erase_if(browsers_, [](const Browser& b) { return b.node.expired(); });
    if (runtime_.clipboard().hasPendingPastes()) {
        runtime_.clipboard().answerPastes();
    }
}

NativeSim::Browser& NativeSim::browserOf(const engine::WebView& view) {
    auto found = std::find_if(browsers_.begin(), browsers_.end(),
                              [&view](const Browser& b) { return b.node.lock() == view.node(); });
    if (found != browsers_.end()) {
        return *found;
    }
    // A new record starts with index -1 and no entries, so its first navigation resizes to 0
    // entries and lands at index 0. The push may move the vector's contents, so references from
    // earlier calls must not be kept across it.
    browsers_.push_back(Browser{view.node(), {}, -1, {}});
    return browsers_.back();
}

const NativeSim::Browser* NativeSim::find(const engine::WebView& view) const {
    auto found = std::find_if(browsers_.begin(), browsers_.end(),
                              [&view](const Browser& b) { return b.node.lock() == view.node(); });
    return found == browsers_.end() ? nullptr : &*found;
}

void NativeSim::show(const engine::WebView& view, Browser& browser) {
    const int last = static_cast<int>(browser.entries.size()) - 1;
    // The index must point at an entry here; callers check this or have just set it. The two flags
    // say whether back and forward are possible: at index 1 of 3 entries both are true.
    view.reportLoaded(browser.entries[static_cast<std::size_t>(browser.index)], browser.index > 0,
                      browser.index < last);
}

void NativeSim::navigate(const engine::WebView& view, const std::string& address) {
    if (view.isRemoved()) {
        return;
    }
    Browser& browser = browserOf(view);
    // Going to a new page discards the pages ahead of the current one. With entries A, B, C and
    // index 0, opening D leaves A, D and index 1.
    browser.entries.resize(static_cast<std::size_t>(browser.index + 1));
    browser.entries.push_back(address);
    browser.index = static_cast<int>(browser.entries.size()) - 1;
    show(view, browser);
}

void NativeSim::run(const engine::WebView& view, const engine::WebCommand& command) {
    Browser& browser = browserOf(view);
    const int last = static_cast<int>(browser.entries.size()) - 1;
    switch (command.type) {
    case engine::WebCommandType::load:
    case engine::WebCommandType::loadResource: {
        const std::string address =
            command.type == engine::WebCommandType::load ? command.address : resourceAddress(command.address);
        if (holdLoads_) {
            // A held load leaves the history and the shown page untouched until it is finished.
            browser.held.push_back(address);
        } else {
            navigate(view, address);
        }
        return;
    }
    case engine::WebCommandType::back:
        // At the first page, or with no page at all (index -1), the command does nothing and
        // reports nothing.
        if (browser.index > 0) {
            --browser.index;
            show(view, browser);
        }
        return;
    case engine::WebCommandType::forward:
        if (browser.index < last) {
            ++browser.index;
            show(view, browser);
        }
        return;
    case engine::WebCommandType::reload:
        if (browser.index >= 0) {
            show(view, browser);
        }
        return;
    }
}

bool NativeSim::finishLoad(const engine::WebView& view) {
    // Without this poll, a load still queued on the view would be missed. It also comes before the
    // lookup because polling can add or erase records and so invalidate the reference.
    poll(); // commands given since the last turn
    Browser& browser = browserOf(view);
    if (browser.held.empty()) {
        return false;
    }
    // Copied out, since the erase below destroys the stored string.
    const std::string address = browser.held.front();
    browser.held.erase(browser.held.begin());
    navigate(view, address);
    runtime_.loop().runUntilIdle();
    return true;
}

std::vector<std::string> NativeSim::pending(const engine::WebView& view) const {
    const Browser* browser = find(view);
    return browser ? browser->held : std::vector<std::string>{};
}

std::vector<std::string> NativeSim::history(const engine::WebView& view) const {
    const Browser* browser = find(view);
    return browser ? browser->entries : std::vector<std::string>{};
}

int NativeSim::historyIndex(const engine::WebView& view) const {
    const Browser* browser = find(view);
    return browser ? browser->index : -1;
}

} // namespace testhost
