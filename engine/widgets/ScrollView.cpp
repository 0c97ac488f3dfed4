/*
 * Scrolls a content group inside a clipped view, driven by drags, by flings and by positions set
 * from code. The view's touch listener and the ScrollView handles share one ScrollState, and
 * handle() passes each touch to the step for its phase before telling the listener. Position
 * changes made here go through setPosition(), so the moved hook hears of them. A fling runs on a
 * timer and a timed scroll on a transition; stopMotion() ends both before a touch or a new
 * position takes over.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Runtime.h"
#include "engine/widgets/ScrollState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The fling's step in ms. Each step moves by velocity times this value, however late the timer
// runs.
constexpr double kFrameMs = 1000.0 / 60.0;
// Below this speed (units per ms) a fling stops.
constexpr double kRestSpeed = 0.01;
// A finger that rested this long before lifting flings nothing.
constexpr double kFlingWindowMs = 100;

} // namespace

// Applies the position as given; callers that want it within the content clamp it first.
void ScrollState::setPosition(double y) {
    content.setY(y);
    if (moved) {
        moved();
    }
}

double ScrollState::contentHeight() const {
    const Bounds box = content.contentBounds();
    double extent = 0;
    if (!box.empty) {
        // Measured in the content's own coordinates, so the extent stays the same while the
        // content scrolls.
        extent = content.contentToLocal(Point{box.xMin, box.yMax}).y;
    }
    return std::max(scrollHeight, extent);
}

double ScrollState::lowest() const {
    // A view 400 high with content of 1000 gives -600. Content of 300 gives 0, not 100, so short
    // content has no room to move and the clamps keep valid bounds.
    return std::min(0.0, height - contentHeight());
}

void ScrollState::stopMotion() {
    if (fling != 0) {
        runtime->timers().cancel(fling);
        fling = 0;
    }
    if (motion != 0) {
        runtime->transitions().cancel(motion);
        motion = 0;
    }
}

void ScrollState::startFling() {
    if (std::abs(velocity) < kRestSpeed) {
        return;
    }
    TimerOptions options;
    options.iterations = kForever;
    options.owner = Group(view.lock()).lifetime();
    // The timer belongs to the view, so capturing the state cannot outlive it.
    fling = runtime->timers().performWithDelay(
        kFrameMs,
        [this](const TimerEvent&) {
            // At -1 unit per ms and a friction of 0.972, the first step moves about 16.7 units up
            // and leaves a speed of 0.972. Without reaching an end, the speed falls below 0.01
            // after 163 steps, about 2.7 seconds.
            const double next = position() + velocity * kFrameMs;
            const double clamped = std::clamp(next, lowest(), 0.0);
            velocity *= friction;
            setPosition(clamped);
            // A clamped step means the content reached an end, so the fling stops there without a
            // bounce.
            if (clamped != next || std::abs(velocity) < kRestSpeed) {
                runtime->timers().cancel(fling);
                fling = 0;
            }
        },
        options);
}

bool ScrollState::handle(const TouchEvent& event) {
    const auto self = view.lock();
    if (!self) {
        return false;
    }
    switch (event.phase) {
    case TouchPhase::began:
        touchBegan(event, DisplayObject(self));
        break;
    case TouchPhase::moved:
        touchMoved(event);
        break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        touchFinished(event, DisplayObject(self));
        break;
    }
    if (listener) {
        const auto told = listener; // the listener may replace itself
        told(event);
    }
    return true;
}

void ScrollState::touchBegan(const TouchEvent& event, const DisplayObject& self) {
    // Must come before the position is recorded below, or a running fling would go on moving the
    // content away from the anchor.
    stopMotion();
    runtime->touch().setFocus(event.id, self);
    // A touch handed over mid-drag scrolls at once, from where the finger is now.
    const bool handedOver =
        std::max(std::abs(event.x - event.xStart), std::abs(event.y - event.yStart)) > kTapSlop;
    // Without row hooks the first move already scrolls. With them the touch may still be a tap or
    // swipe, so touchMoved() decides once it passes the tap distance.
    dragging = handedOver || !rows.began;
    sideways = false;
    anchorY = event.y;
    anchorContent = position();
    lastY = event.y;
    lastTime = event.time;
    velocity = 0;
    if (!handedOver && rows.began) {
        rows.began(event);
    }
}

void ScrollState::touchMoved(const TouchEvent& event) {
    if (!dragging && !sideways) {
        // The vertical distance is tested first, so a move that passes both limits at once becomes
        // a scroll.
        if (std::abs(event.y - event.yStart) > kTapSlop) {
            dragging = true;
            // Anchoring again at the current finger position keeps the content from jumping by the
            // distance already moved. The anchors match this event, so it moves nothing yet.
            anchorY = event.y;
            anchorContent = position();
            if (rows.cancel) {
                rows.cancel();
            }
        } else if (std::abs(event.x - event.xStart) > kTapSlop) {
            // Lasts until the touch ends, so later vertical movement cannot turn the swipe into a
            // scroll.
            sideways = true; // a row swipe; the list does not move
        }
    }
    if (dragging) {
        // Events with the same time keep the previous velocity, which avoids a division by zero.
        if (event.time > lastTime) {
            velocity = (event.y - lastY) / (event.time - lastTime);
        }
        lastY = event.y;
        lastTime = event.time;
        // Worked out from the anchor, not by adding up steps: content at -50 dragged down by 100
        // stops at 0, and moves again only once the finger has come back past the 50 extra units.
        setPosition(std::clamp(anchorContent + event.y - anchorY, lowest(), 0.0));
    }
}

void ScrollState::touchFinished(const TouchEvent& event, const DisplayObject& self) {
    if (runtime->touch().focusOf(event.id) == self) {
        runtime->touch().setFocus(event.id, {});
    }
    // A drag calls neither row hook here: its rows were cancelled when it began, or never heard of
    // the touch.
    if (dragging) {
        // The last move sets lastTime: after a move at 1000, lifting at 1080 may fling and lifting
        // at 1150 does not.
        if (event.phase == TouchPhase::ended && event.time - lastTime <= kFlingWindowMs) {
            startFling();
        }
    } else if (event.phase == TouchPhase::ended && rows.ended) {
        rows.ended(event, sideways);
    } else if (rows.cancel) {
        rows.cancel();
    }
    dragging = false;
    sideways = false;
}

ScrollView::ScrollView(std::shared_ptr<Node> node, std::shared_ptr<ScrollState> state)
    : Group(std::move(node)), scroll_(std::move(state)) {}

ScrollView newScrollView(Runtime& runtime, const Group& parent, const ScrollViewOptions& options) {
    Display& display = runtime.display();
    Group view = display.newGroup(parent);
    view.setPosition(options.left, options.top);
    DisplayObject background =
        display.newRect(view, options.width / 2, options.height / 2, options.width, options.height);
    // Transparent without a colour, yet it takes the touches that reach the view's empty parts.
    background.setFillColor(options.backgroundColor.value_or(Color{1, 1, 1, 0}));
    MaskState clip;
    clip.width = options.width;
    clip.height = options.height;
    clip.x = options.width / 2;
    clip.y = options.height / 2;
    view.setMask(clip);

    auto state = std::make_shared<ScrollState>();
    state->runtime = &runtime;
    state->view = view.node();
    state->content = display.newGroup(view);
    state->width = options.width;
    state->height = options.height;
    state->scrollHeight = options.scrollHeight;
    state->friction = options.friction;
    state->listener = options.listener;
    view.addTouchListener([state](const TouchEvent& event) { return state->handle(event); });
    std::weak_ptr<ScrollState> weak = state;
    // This is the property that scrollToPosition() animates; its setter uses setPosition(), so a
    // table view can draw rows during the motion.
    view.defineProperty(
        "contentY", [weak] { return weak.expired() ? 0.0 : weak.lock()->position(); },
        [weak](double y) {
            if (auto live = weak.lock()) {
                live->setPosition(y);
            }
        });
    return ScrollView(view.node(), std::move(state));
}

Group ScrollView::content() const {
    return scroll_ ? scroll_->content : Group{};
}

void ScrollView::insert(const DisplayObject& object) const {
    if (scroll_) {
        scroll_->content.insert(object);
    }
}

double ScrollView::contentPosition() const {
    return scroll_ ? scroll_->position() : 0;
}

void ScrollView::setContentPosition(double y) const {
    if (scroll_ && !isRemoved()) {
        scroll_->stopMotion();
        scroll_->setPosition(y);
    }
}

void ScrollView::scrollToPosition(double y, double timeMs) const {
    if (!scroll_ || isRemoved()) {
        return;
    }
    if (timeMs <= 0) {
        setContentPosition(y);
        return;
    }
    scroll_->stopMotion();
    TransitionOptions options;
    options.time = timeMs;
    options.easing = Easing::outQuad;
    std::weak_ptr<ScrollState> weak = scroll_;
    options.onComplete = [weak] {
        if (auto live = weak.lock()) {
            // Forgets the finished transition, so that stopMotion() does not try to cancel it
            // later.
            live->motion = 0;
        }
    };
    scroll_->motion = scroll_->runtime->transitions().to(*this, {{"contentY", y}}, options);
}

void ScrollView::keepWithinContent() const {
    if (!scroll_ || isRemoved()) {
        return;
    }
    const double position = scroll_->position();
    const double kept = std::clamp(position, scroll_->lowest(), 0.0);
    // A position already in range is left alone, because setting it would also stop a running
    // fling or transition. At -600 with a new lowest of -200, the content moves to -200.
    if (kept != position) {
        setContentPosition(kept);
    }
}

double ScrollView::viewWidth() const {
    return scroll_ ? scroll_->width : 0;
}

double ScrollView::viewHeight() const {
    return scroll_ ? scroll_->height : 0;
}

double ScrollView::scrollHeight() const {
    return scroll_ ? scroll_->contentHeight() : 0;
}

void ScrollView::setScrollHeight(double height) const {
    if (scroll_) {
        // Does not move the content, even if it now lies past the end; keepWithinContent() does
        // that.
        scroll_->scrollHeight = height;
    }
}

void ScrollView::setFriction(double friction) const {
    if (scroll_) {
        // A running fling reads this on each step, so the change takes effect at once.
        scroll_->friction = friction;
    }
}

void ScrollView::setListener(Listener listener) const {
    if (scroll_ && !isRemoved()) {
        scroll_->listener = std::move(listener);
    }
}

void ScrollView::takeFocus(const TouchEvent& event) const {
    if (scroll_ && !isRemoved()) {
        scroll_->runtime->touch().handOver(event, *this);
    }
}

} // namespace engine
