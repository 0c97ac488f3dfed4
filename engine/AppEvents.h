#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A key of the device, e.g. keyName "back" with phase "down" or "up".
struct KeyEvent {
    std::string keyName;
    std::string phase;
};

// An event of the application's life, e.g. type "applicationExit".
struct SystemEvent {
    std::string type;
};

// App-level events that belong to no scene. The host calls dispatch between loop turns and
// learns whether a handler consumed the event (an unconsumed back key leaves the app).
class AppEvents {
  public:
    using KeyListener = std::function<bool(const KeyEvent&)>;
    using SystemListener = std::function<void(const SystemEvent&)>;

    int addKeyListener(KeyListener listener);
    int addSystemListener(SystemListener listener);
    void removeListener(int id);

    // True when a listener returned true; later listeners then do not hear it.
    bool dispatchKey(const KeyEvent& event);
    void dispatchSystem(const SystemEvent& event);

  private:
    std::vector<std::pair<int, KeyListener>> keyListeners_;
    std::vector<std::pair<int, SystemListener>> systemListeners_;
    int nextId_ = 1;
};

} // namespace engine
