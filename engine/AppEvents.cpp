/*
 * Keeps key and system listeners in two lists and calls them in the order they were added. Both
 * lists draw ids from one counter, so a single id names one listener and removeListener can search
 * both.
 */
#include "engine/AppEvents.h"

#include <algorithm>

namespace engine {

int AppEvents::addKeyListener(KeyListener listener) {
    keyListeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

int AppEvents::addSystemListener(SystemListener listener) {
    systemListeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void AppEvents::removeListener(int id) {
    std::erase_if(keyListeners_, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(systemListeners_, [id](const auto& entry) { return entry.first == id; });
}

bool AppEvents::dispatchKey(const KeyEvent& event) {
    // Iterates over a copy, so a listener may add or remove listeners while it runs; such changes
    // take effect from the next dispatch.
    const auto listeners = keyListeners_;
    for (const auto& [id, listener] : listeners) {
        if (listener(event)) {
            return true;
        }
    }
    return false;
}

void AppEvents::dispatchSystem(const SystemEvent& event) {
    const auto listeners = systemListeners_;
    for (const auto& [id, listener] : listeners) {
        listener(event);
    }
}

} // namespace engine
