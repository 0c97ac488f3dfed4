/*
 * Owns the engine's services and gives access to them through one object. The host, clock and
 * console are only borrowed and must outlive it, while the services are members that live and end
 * with it. Several are built on the same loop and display, so they work on shared state.
 */
#pragma once

#include "engine/AppEvents.h"
#include "engine/Console.h"
#include "engine/Host.h"
#include "engine/Random.h"
#include "engine/display/Display.h"
#include "engine/display/Transitions.h"
#include "engine/native/Alerts.h"
#include "engine/native/Audio.h"
#include "engine/native/Clipboard.h"
#include "engine/native/NativeControls.h"
#include "engine/native/SystemUi.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/EventLoop.h"
#include "engine/time/Timers.h"
#include "engine/touch/TouchInput.h"

namespace engine {

// The engine's services for one run, wired together. A host makes one and hands it to the
// app; tests make one per test. Native-control models join here as they come.
class Runtime {
  public:
    Runtime(const Host& host, Clock& clock, Console& console);
    // Services are constructed from sibling members, so a copy could not simply duplicate them
    // member by member.
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const Host& host() const { return host_; }
    Clock& clock() const { return clock_; }
    Console& console() const { return console_; }
    void print(std::string_view line) const { console_.print(line); }

    EventLoop& loop() { return loop_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    Display& display() { return display_; }
    TouchInput& touch() { return touch_; }
    SceneManager& scenes() { return scenes_; }
    AppEvents& appEvents() { return appEvents_; }
    Random& random() { return random_; }
    NativeControls& native() { return native_; }
    Alerts& alerts() { return alerts_; }
    SystemUi& system() { return system_; }
    Clipboard& clipboard() { return clipboard_; }
    Audio& audio() { return audio_; }

  private:
    const Host& host_;
    Clock& clock_;
    Console& console_;
    // Declaration order matters from here on: members are built top to bottom and destroyed in
    // reverse. The loop precedes the services constructed from it, and display_ and transitions_
    // precede scenes_, which takes both.
    EventLoop loop_;
    Timers timers_;
    Transitions transitions_;
    Display display_;
    TouchInput touch_;
    SceneManager scenes_;
    AppEvents appEvents_;
    // Starts with seed 0, so the sequence is the same in each run until someone calls seed.
    Random random_;
    NativeControls native_;
    Alerts alerts_;
    SystemUi system_;
    Clipboard clipboard_;
    Audio audio_;
};

} // namespace engine
