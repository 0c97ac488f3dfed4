/*
 * Finds the screen region to repaint by comparing the node tree with a record of how each node was
 * last drawn. remember() rebuilds the records from scratch, while changedSince() walks the tree
 * against them, gathers the old and new areas of what differs and updates the records on the way,
 * so the next call compares with this one.
 */
#include "hosts/qt/DamageTracker.h"

#include "engine/display/Node.h"
#include "hosts/qt/DrawnArea.h"

#include <algorithm>

namespace qthost {

namespace {

// The opacity the node is drawn at; 0 when it is not drawn at all.
double drawnOpacity(const engine::Node& node, double parentOpacity) {
    // Opacities multiply down the tree: alpha 0.5 inside 0.5 gives 0.25, and a hidden group passes
    // 0 to everything in it.
    const engine::NodeState& s = node.state;
    return s.isVisible && s.alpha > 0 ? parentOpacity * s.alpha : 0;
}

// Compares addresses in order, so reordering counts as a change and a recorded pointer is not
// dereferenced, even when its node is gone.
bool sameChildren(const std::vector<const engine::Node*>& was, const engine::Node& node) {
    return std::equal(was.begin(), was.end(), node.children.begin(), node.children.end(),
                      [](const engine::Node* a, const auto& b) { return a == b.get(); });
}

// A group alone is drawn by its children; anything else draws itself, or shapes what is inside.
bool drawsOnlyThroughChildren(const engine::NodeState& s) {
    return s.kind == engine::Kind::group && !s.mask && s.effect == engine::FillEffect::none;
}

} // namespace

void DamageTracker::remember(const engine::Node& stage, const QTransform& world) {
    drawn_.clear();
    rememberTree(stage, world, 1);
}

QRegion DamageTracker::changedSince(std::uint64_t stamp, const engine::Node& stage, const QTransform& world) {
    QRegion damage;
    collect(stage, world, 1, stamp, damage);
    return damage;
}

void DamageTracker::rememberTree(const engine::Node& node, const QTransform& parent, double opacity) {
    const double own = drawnOpacity(node, opacity);
    const QTransform world = transformOf(node.localTransform()) * parent;
    Drawn& drawn = drawn_[&node];
    drawn.world = world;
    drawn.opacity = own;
    drawn.area = own > 0 ? deviceArea(node, world) : QRect();
    drawn.children.clear();
    for (const auto& child : node.children) {
        drawn.children.push_back(child.get());
        rememberTree(*child, world, own);
    }
}

void DamageTracker::collect(const engine::Node& node, const QTransform& parent, double opacity,
                            std::uint64_t stamp, QRegion& damage) {
    const double own = drawnOpacity(node, opacity);
    const QTransform world = transformOf(node.localTransform()) * parent;
    auto found = drawn_.find(&node);
    if (found == drawn_.end()) {
        rememberTree(node, parent, opacity);
        damage += drawn_[&node].area;
        return;
    }
    Drawn& was = found->second;
    const bool placedAlike = was.world == world && was.opacity == own;
    // This skips the whole subtree, so a change in a descendant must also raise the stamps of its
    // ancestors.
    if (node.changeStamp <= stamp && placedAlike)
        return;
    if (!placedAlike || !drawsOnlyThroughChildren(node.state) || !sameChildren(was.children, node)) {
        // Its old place and its new one, whole.
        damage += was.area;
        // Erases the record that `was` refers to, so its area has to be added first.
        forget(&node);
        rememberTree(node, parent, opacity);
        damage += drawn_[&node].area;
        return;
    }
    // The group adds no damage itself, but its children may have moved, and a later change needs
    // its current area as the old place.
    was.area = own > 0 ? deviceArea(node, world) : QRect();
    for (const auto& child : node.children)
        collect(*child, world, own, stamp, damage);
}

void DamageTracker::forget(const engine::Node* node) {
    auto found = drawn_.find(node);
    if (found == drawn_.end())
        return;
    // Moved out first because the erase destroys the record that holds the list.
    const auto children = std::move(found->second.children);
    drawn_.erase(found);
    for (const auto* child : children)
        forget(child);
}

} // namespace qthost
