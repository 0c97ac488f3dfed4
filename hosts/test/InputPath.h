#pragma once

#include "engine/native/Alerts.h"
#include "engine/native/TextInput.h"
#include "engine/touch/TouchEvent.h"

#include <string>
#include <string_view>

namespace testhost {

// A key typed into the control that has the keyboard.
struct TypedKey {
    enum class Kind { character, backspace, submit };
    Kind kind = Kind::character;
    std::string character; // one UTF-8 character, for Kind::character
};

// How the Driver's input reaches the app and how time passes for it: straight into the engine
// on the runtime's own clock (EngineInput), or as real events into a window on the real clock.
class InputPath {
  public:
    virtual ~InputPath() = default;

    // One phase of a touch at a point in content units.
    virtual void touch(engine::TouchPhase phase, double x, double y, int id) = 0;
    // The key's "down", then its "up"; true when the "up" was taken.
    virtual bool pressKey(std::string_view keyName) = 0;
    // False when the control refused the key.
    virtual bool typeKey(const engine::TextInput& focus, const TypedKey& key) = 0;
    // Button `index` (from 1) of an open alert; false when it has none such.
    virtual bool pressAlertButton(engine::AlertId alert, int index) = 0;
    // Whether keys reach the app at all (a window may not have the keyboard focus).
    virtual bool hasKeyboard() const { return true; }
    // Runs what the input so far has set going, up to the present moment.
    virtual void settle() = 0;
    // Lets ms of the path's time pass.
    virtual void wait(double ms) = 0;
};

} // namespace testhost
