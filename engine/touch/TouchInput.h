#pragma once

#include "engine/display/Display.h"
#include "engine/time/EventLoop.h"
#include "engine/touch/TouchEvent.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

// Turns the host's finger events into touch and tap events on the display tree.
//
// An event goes to the objects under the finger from the top of the tree down (an object, then
// the groups around it), each with touch listeners in turn, until one returns true. An object
// that is invisible or at alpha 0 (or inside such a group) takes no touch unless it is marked
// hit-testable; alpha 0.01 takes touches. Masks clip what can be hit. While a touch has a focus
// object, all its later events go to that object alone.
class TouchInput {
  public:
    using RuntimeListener = std::function<bool(const TouchEvent&)>;

    TouchInput(EventLoop& loop, Display& display);

    // From the host: queued, dispatched on the loop in order.
    void post(TouchPhase phase, double x, double y, int id = 0);
    // Dispatches at once; for the loop's own tasks and for benchmarks.
    void dispatch(TouchPhase phase, double x, double y, int id = 0);

    // Sends the rest of the touch to one object; an empty object releases the focus.
    void setFocus(int touchId, const DisplayObject& object);
    DisplayObject focusOf(int touchId) const;
    // Hands a touch in progress to another object (a scroll view taking a drag from a button):
    // once the running handler returns, the previous focus gets "cancelled" and the new one
    // gets "began" at the current position (xStart and yStart stay where the finger first went down); the
    // rest of the touch goes to the new one, and the touch yields no tap.
    void handOver(const TouchEvent& event, const DisplayObject& to);

    // Called for touches that no object stopped.
    void addRuntimeListener(RuntimeListener listener);

    // Objects under a content point, from the top down, as dispatch visits them.
    std::vector<DisplayObject> hitTest(double x, double y) const;

  private:
    struct Touch {
        double xStart = 0;
        double yStart = 0;
        DisplayObject focus;
        bool tapPossible = true;
    };

    struct HandOver {
        DisplayObject from;
        DisplayObject to;
        TouchEvent event;
    };

    void deliverToChain(TouchEvent event);
    void flushHandOvers();
    bool deliver(const DisplayObject& object, TouchEvent event);

    EventLoop& loop_;
    Display& display_;
    std::map<int, Touch> touches_;
    std::vector<RuntimeListener> runtimeListeners_;
    std::vector<HandOver> handOvers_;
    // Dispatches running, counting one a listener starts inside another; hand-over notices wait
    // until the outermost has returned.
    int dispatchDepth_ = 0;
};

} // namespace engine
