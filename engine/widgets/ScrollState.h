#pragma once

#include "engine/display/Transitions.h"
#include "engine/time/Timers.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

// What a table view adds to its scroll view's touch handling: the rows under the finger.
struct RowHooks {
    // A touch began on the view (not handed over from elsewhere).
    std::function<void(const TouchEvent&)> began;
    // The touch became a scroll, or was cancelled.
    std::function<void()> cancel;
    // The touch ended without scrolling; horizontal: it moved sideways past the tap distance.
    std::function<void(const TouchEvent&, bool horizontal)> ended;
};

// The shared state of one scroll view; its touch listener owns it, so it lives as long as the
// view is in the tree. Engine-internal.
struct ScrollState {
    Runtime* runtime = nullptr;
    std::weak_ptr<Node> view;
    Group content;
    double width = 0;
    double height = 0;
    double scrollHeight = 0;
    double friction = kDefaultFriction;
    ScrollView::Listener listener;
    RowHooks rows;
    // Told after every change of the content position.
    std::function<void()> moved;

    bool dragging = false;
    bool sideways = false;
    double anchorY = 0;
    double anchorContent = 0;
    double lastY = 0;
    double lastTime = 0;
    double velocity = 0; // units per ms
    TimerId fling = 0;
    TransitionId motion = 0;

    double position() const { return content.y(); }
    void setPosition(double y);
    // The lowest position a drag or fling reaches: the content's bottom at the view's bottom.
    double lowest() const;
    double contentHeight() const;
    void stopMotion();
    bool handle(const TouchEvent& event);
    void touchBegan(const TouchEvent& event, const DisplayObject& self);
    void touchMoved(const TouchEvent& event);
    // Ended or cancelled: a drag may fling; otherwise the rows hear of the tap or its end.
    void touchFinished(const TouchEvent& event, const DisplayObject& self);
    void startFling();
};

} // namespace engine
