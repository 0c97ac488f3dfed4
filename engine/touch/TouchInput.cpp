/*
 * Queues finger events on the loop, finds what lies under them in the display tree and calls
 * listeners until one claims the event. dispatch drives this: it records a touch when it begins,
 * delivers to the focus object or else to the hit chain, sends pending hand-over notices and
 * finally looks for a tap. Between events, touches_ keeps each finger's start, focus and whether a
 * tap is still possible.
 */
#include "engine/touch/TouchInput.h"

#include "engine/display/Node.h"

#include <cmath>

namespace engine {

namespace {

bool takesTouch(const NodeState& s) {
    return s.isHitTestable || (s.isVisible && s.alpha > 0);
}

bool insideMask(const NodeState& s, Point local) {
    if (!s.mask) {
        return true;
    }
    const MaskState& m = *s.mask;
    // The mask is centred on its own x and y, and a negative scale only mirrors it: width 100 at
    // scale -0.5 reaches 25 to either side.
    const double halfWidth = m.width * std::abs(m.xScale) / 2;
    const double halfHeight = m.height * std::abs(m.yScale) / 2;
    return std::abs(local.x - m.x) <= halfWidth && std::abs(local.y - m.y) <= halfHeight;
}

bool insideOwnShape(const Node& node, Point local) {
    const NodeState& s = node.state;
    // A group has no area of its own and is hit only through a child.
    if (s.kind == Kind::group) {
        return false;
    }
    if (s.kind == Kind::circle) {
        // Tests the disc, not its box: with radius 10, the point (8, 8) gives 128 > 100 and
        // misses.
        return local.x * local.x + local.y * local.y <= s.radius * s.radius;
    }
    return node.ownBounds().contains(local);
}

// Appends the hit objects of a subtree, topmost first; true when anything inside was hit.
bool collectHits(const std::shared_ptr<Node>& node, Point inParent, std::vector<DisplayObject>& hits) {
    const NodeState& s = node->state;
    // Leaving here also shuts out the children, so a hit-testable child of an invisible group
    // needs the group marked too.
    if (!takesTouch(s)) {
        return false;
    }
    const Point local = toLocal(s, inParent);
    if (!node->subtreeBounds().contains(local) || !insideMask(s, local)) {
        return false;
    }
    bool hit = false;
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
        // The recursive call must stand first; with hit on the left, the search would skip the
        // remaining siblings after one hit.
        hit = collectHits(*child, local, hits) || hit;
    }
    if (hit || insideOwnShape(*node, local)) {
        // Added after its children, which puts a group behind everything hit inside it.
        hits.emplace_back(node);
        return true;
    }
    return false;
}

} // namespace

TouchInput::TouchInput(EventLoop& loop, Display& display) : loop_(loop), display_(display) {}

void TouchInput::post(TouchPhase phase, double x, double y, int id) {
    // The hit test happens when the task runs, against the tree as it is then. The task keeps
    // this, so the object must outlive the queued events.
    loop_.post([this, phase, x, y, id] { dispatch(phase, x, y, id); });
}

std::vector<DisplayObject> TouchInput::hitTest(double x, double y) const {
    std::vector<DisplayObject> hits;
    collectHits(display_.stage().node(), {x, y}, hits);
    return hits;
}

bool TouchInput::deliver(const DisplayObject& object, TouchEvent event) {
    if (object.isRemoved()) {
        return false;
    }
    event.target = object;
    // Copy: a listener may add or remove listeners of its own object.
    const auto listeners = object.node()->touchListeners;
    for (const auto& [id, listener] : listeners) {
        // Removal by an earlier listener counts as handled, so the event does not pass on to
        // objects behind.
        if (object.isRemoved()) {
            return true;
        }
        if (listener(event)) {
            return true;
        }
    }
    return false;
}

void TouchInput::deliverToChain(TouchEvent event) {
    // The hit list is taken once, before any listener runs; deliver skips objects removed since.
    for (const DisplayObject& object : hitTest(event.x, event.y)) {
        if (object.hasTouchListeners() && deliver(object, event)) {
            return;
        }
    }
    event.target = {};
    const auto listeners = runtimeListeners_;
    for (const auto& listener : listeners) {
        if (listener(event)) {
            return;
        }
    }
}

void TouchInput::dispatch(TouchPhase phase, double x, double y, int id) {
    if (phase == TouchPhase::began) {
        // Replaces any earlier record for this finger, including its focus.
        touches_[id] = Touch{x, y, {}, true};
    }
    auto found = touches_.find(id);
    if (found == touches_.end()) {
        return; // a move or end of a touch we never saw begin
    }
    Touch& touch = found->second;
    // Once lost, the tap stays lost: moving 12 away and back gives none, while exactly 10 still
    // allows one.
    if (std::hypot(x - touch.xStart, y - touch.yStart) > kTapSlop) {
        touch.tapPossible = false;
    }
    const TouchEvent event{phase, x, y, touch.xStart, touch.yStart, id, loop_.now(), {}};
    // A copy, because a listener may change the focus or end the touch and erase its entry. A
    // focus set during this event therefore counts from the next one.
    const DisplayObject focus = touch.focus;
    ++dispatchDepth_;
    if (focus && !focus.isRemoved()) {
        // The result is ignored: a live focus object keeps the event to itself even if it returns
        // false.
        deliver(focus, event);
    } else {
        deliverToChain(event);
    }
    if (--dispatchDepth_ == 0) {
        flushHandOvers();
    }
    if (phase != TouchPhase::ended && phase != TouchPhase::cancelled) {
        return;
    }
    // The listener may have started a new touch under this id; only finish the one we had.
    found = touches_.find(id);
    if (found == touches_.end()) {
        return;
    }
    const bool tap = phase == TouchPhase::ended && found->second.tapPossible;
    // Erased before the tap listeners run, so they find the touch already finished.
    touches_.erase(found);
    if (!tap) {
        return;
    }
    TapEvent tapEvent{x, y, 1, {}};
    // Taps ignore the focus and use a new hit test at the end point, since touch listeners may
    // have changed the tree.
    for (const DisplayObject& object : hitTest(x, y)) {
        if (!object.hasTapListeners()) {
            continue;
        }
        tapEvent.target = object;
        const auto listeners = object.node()->tapListeners;
        for (const auto& [listenerId, listener] : listeners) {
            if (!object.isRemoved() && listener(tapEvent)) {
                return;
            }
        }
    }
}

void TouchInput::setFocus(int touchId, const DisplayObject& object) {
    auto found = touches_.find(touchId);
    if (found != touches_.end()) {
        found->second.focus = object;
    }
}

DisplayObject TouchInput::focusOf(int touchId) const {
    auto found = touches_.find(touchId);
    return found == touches_.end() ? DisplayObject{} : found->second.focus;
}

void TouchInput::handOver(const TouchEvent& event, const DisplayObject& to) {
    auto found = touches_.find(event.id);
    if (found == touches_.end()) {
        return;
    }
    found->second.tapPossible = false;
    // Without a focus, the object whose listener received the event is the one to cancel.
    const DisplayObject previous = found->second.focus ? found->second.focus : event.target;
    // Later events of this touch go to the new object at once; the notices run as soon as the
    // running handler has returned, before the touch's next event.
    found->second.focus = to;
    handOvers_.push_back({previous, to, event});
    // No dispatch is running that would flush the notices on return, so a task does it.
    if (dispatchDepth_ == 0) {
        loop_.post([this] { flushHandOvers(); });
    }
}

void TouchInput::flushHandOvers() {
    // A notice's listener may hand over again; this loop takes that entry too, and the task posted
    // for it then finds the list empty.
    while (!handOvers_.empty()) {
        const HandOver next = handOvers_.front();
        handOvers_.erase(handOvers_.begin());
        TouchEvent notice = next.event;
        notice.time = loop_.now();
        // Handing over to the same object skips the cancel and sends only a new began.
        if (next.from && !(next.from == next.to)) {
            notice.phase = TouchPhase::cancelled;
            deliver(next.from, notice);
        }
        notice.phase = TouchPhase::began;
        deliver(next.to, notice);
    }
}

void TouchInput::addRuntimeListener(RuntimeListener listener) {
    runtimeListeners_.push_back(std::move(listener));
}

} // namespace engine
