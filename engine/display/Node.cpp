/*
 * Builds, links, measures and dismantles the display tree. A group owns its children through
 * shared pointers while a child holds its parent weakly, so walks up the tree lock one link at a
 * time. A change sends two signals upward: geometryChanged marks cached boxes dirty, to be rebuilt
 * when subtreeBounds is next asked, and contentChanged hands out a new stamp. insertNode and
 * removeNode send both to a parent after altering its child list. insertNode refuses a removed
 * child, so removal is for good.
 */
#include "engine/display/Node.h"

#include "engine/Host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {
// One past the highest id in both lists, so a touch and a tap listener on one node never share an
// id: touches 1 and 3 with tap 2 give 4, and no listeners give 1.
ListenerId nextListenerIdFor(const Node& node) {
    ListenerId highest = 0;
    for (const auto& [id, listener] : node.touchListeners) {
        highest = std::max(highest, id);
    }
    for (const auto& [id, listener] : node.tapListeners) {
        highest = std::max(highest, id);
    }
    return highest + 1;
}
} // namespace

Affine Node::localTransform() const {
    return Affine::of(state.x, state.y, state.rotation, state.xScale, state.yScale);
}

Bounds Node::ownBounds() const {
    Bounds box;
    switch (state.kind) {
    case Kind::group:
        return box;
    case Kind::line:
        for (const Point& p : state.points) {
            box.add(p);
        }
        return box;
    // A circle is centred on its origin whatever its anchor says.
    case Kind::circle: {
        const double r = state.radius;
        box.add(Point{-r, -r});
        box.add(Point{r, r});
        return box;
    }
    default: {
        // The anchor is the fraction of the box lying left of and above the origin: width 100 with
        // anchorX 0.5 spans -50 to 50.
        const double left = -state.anchorX * state.width;
        const double top = -state.anchorY * state.height;
        box.add(Point{left, top});
        box.add(Point{left + state.width, top + state.height});
        return box;
    }
    }
}

const Bounds& Node::subtreeBounds() const {
    if (!boundsDirty) {
        return subtreeBox;
    }
    Bounds box = ownBounds();
    for (const auto& child : children) {
        const Bounds& inner = child->subtreeBounds();
        if (inner.empty) {
            // An empty box still holds zeros; mapping its corners would wrongly stretch the result
            // to the child's position.
            continue;
        }
        const Affine map = child->localTransform();
        // All four corners are needed once the child is turned. A unit box at 45 degrees maps
        // (0,0) and (1,1) to the same x, and only the other two corners give its width.
        box.add(map.apply({inner.xMin, inner.yMin}));
        box.add(map.apply({inner.xMax, inner.yMin}));
        box.add(map.apply({inner.xMin, inner.yMax}));
        box.add(map.apply({inner.xMax, inner.yMax}));
    }
    subtreeBox = box;
    boundsDirty = false;
    return subtreeBox;
}

void Node::contentChanged(Stamp which) {
    const auto shared = context.lock();
    // Without the shared counter the node just steps past its own last stamp.
    const std::uint64_t stamp = shared ? ++shared->changes : changeStamp + 1;
    if (which == Stamp::nodeAndGroups) {
        changeStamp = stamp;
    }
    // The groups above get the same number, since it marks one and the same change.
    for (auto up = parent.lock(); up; up = up->parent.lock()) {
        up->changeStamp = stamp;
    }
}

void Node::geometryChanged() {
    // The groups above a dirty node are already dirty, because subtreeBounds cleans a node only
    // after cleaning its children.
    if (boundsDirty) {
        return;
    }
    boundsDirty = true;
    for (auto up = parent.lock(); up && !up->boundsDirty; up = up->parent.lock()) {
        up->boundsDirty = true;
    }
}

void Node::measure() {
    if (state.kind != Kind::text) {
        return;
    }
    const auto shared = context.lock();
    if (!shared) {
        return;
    }
    const TextSize size =
        shared->host.measureText(state.text, FontSpec{state.fontName, state.fontSize}, state.wrapWidth);
    // Wrapped text keeps the wrap width as its box even when the measured lines are shorter. Only
    // the box is marked here; no stamp is given.
    state.width = state.wrapWidth > 0 ? state.wrapWidth : size.width;
    state.height = size.height;
    geometryChanged();
}

std::shared_ptr<Node> makeNode(Kind kind, const std::shared_ptr<DisplayContext>& context) {
    auto node = std::make_shared<Node>();
    node->state.kind = kind;
    // Must come before the stamp below, which would otherwise be 1 for every new node instead of a
    // fresh number from the shared count.
    node->context = context;
    node->contentChanged(); // a fresh stamp, so a node made where another was is never taken for it
    if (kind == Kind::group) {
        node->state.anchorX = 0;
        node->state.anchorY = 0;
    }
    if (kind == Kind::line) {
        node->state.strokeWidth = 1;
        node->state.anchorX = 0;
        node->state.anchorY = 0;
    }
    return node;
}

void removeNode(const std::shared_ptr<Node>& given) {
    // The caller may hand in its parent's own entry (removeChildren does), which the erase below
    // destroys; hold the node by a copy.
    const std::shared_ptr<Node> node = given;
    if (!node || node->removed) {
        return;
    }
    if (auto parent = node->parent.lock()) {
        std::erase(parent->children, node);
        parent->geometryChanged();
        parent->contentChanged();
    }
    // Iterative, so a deep tree cannot overflow the stack.
    std::vector<std::shared_ptr<Node>> pending{node};
    while (!pending.empty()) {
        auto current = std::move(pending.back());
        pending.pop_back();
        current->removed = true;
        current->guard.end();
        current->touchListeners.clear();
        current->tapListeners.clear();
        current->customProperties.clear();
        for (auto& child : current->children) {
            // Pending shares ownership, so clearing the list below does not destroy a child before
            // it has been marked removed.
            pending.push_back(child);
        }
        current->children.clear();
        current->parent.reset();
    }
}

void insertNode(const std::shared_ptr<Node>& parent, std::size_t index, const std::shared_ptr<Node>& child) {
    if (!parent || !child || child->removed || parent == child) {
        return;
    }
    // Refuse to put a group inside itself.
    for (auto up = parent; up; up = up->parent.lock()) {
        if (up == child) {
            return;
        }
    }
    if (auto old = child->parent.lock()) {
        // The child leaves its old group before the index is applied. Moving A to index 2 in [A,
        // B, C] first leaves [B, C], then gives [B, C, A].
        std::erase(old->children, child);
        old->geometryChanged();
        old->contentChanged();
    }
    if (parent->removed) {
        // The old group has already been told; without this, removeNode would signal it a second
        // time.
        child->parent.reset();
        removeNode(child);
        return;
    }
    child->parent = parent;
    const std::size_t at = std::min(index, parent->children.size());
    parent->children.insert(parent->children.begin() + static_cast<std::ptrdiff_t>(at), child);
    // A new child may be dirty under a clean parent, so this call also restores the rule that
    // geometryChanged relies on when it stops early.
    parent->geometryChanged();
    parent->contentChanged();
}

namespace {
// The filter applies to children, so the node asked for is copied even when it is invisible
// itself. Copies are marked removed, which makes insertNode refuse them.
std::shared_ptr<Node> copyDrawn(const Node& node) {
    auto copy = std::make_shared<Node>();
    copy->state = node.state;
    copy->removed = true;
    for (const auto& child : node.children) {
        if (child->state.isVisible && child->state.alpha > 0) {
            copy->children.push_back(copyDrawn(*child));
        }
    }
    return copy;
}
} // namespace

std::shared_ptr<const Node> frozenCopy(const Node& node) {
    return copyDrawn(node);
}

ListenerId addTouch(Node& node, TouchListener listener) {
    const ListenerId id = nextListenerIdFor(node);
    node.touchListeners.emplace_back(id, std::move(listener));
    return id;
}

ListenerId addTap(Node& node, TapListener listener) {
    const ListenerId id = nextListenerIdFor(node);
    node.tapListeners.emplace_back(id, std::move(listener));
    return id;
}

// Undoes the steps of Affine::of in reverse order. With x 10, y 0, rotation 90 and xScale 2, the
// point (10, 6) shifts to (0, 6), turns back to (6, 0) and scales to (3, 0).
Point toLocal(const NodeState& s, Point p) {
    double x = p.x - s.x;
    double y = p.y - s.y;
    if (s.rotation != 0) {
        const double radians = -s.rotation * std::numbers::pi / 180.0;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        // Kept aside because the next line still needs the unrotated x.
        const double rx = cosine * x - sine * y;
        y = sine * x + cosine * y;
        x = rx;
    }
    constexpr double kFar = std::numeric_limits<double>::infinity();
    return {s.xScale == 0 ? kFar : x / s.xScale, s.yScale == 0 ? kFar : y / s.yScale};
}

} // namespace engine
