#pragma once

#include "engine/Guard.h"
#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Host;

// What the objects of one display share: the host that measures their text, and the count of
// changes made to them, which stamps each change.
struct DisplayContext {
    const Host& host;
    std::uint64_t changes = 0;
};

struct CustomProperty {
    std::function<double()> get;
    std::function<void(double)> set;
};

// One object of the tree. Only the handles and the engine's own dispatch touch it.
struct Node {
    // Tree links first: hit testing walks them for every object.
    std::vector<std::shared_ptr<Node>> children;
    bool removed = false;
    // The box of the node and everything inside, in its own coordinates; recomputed when dirty.
    // A dirty node's groups are dirty too, so marking can stop at the first dirty one.
    mutable bool boundsDirty = true;
    mutable Bounds subtreeBox;
    // The stamp of the last change to the node or anything inside it. Stamps only grow and each
    // is given once per display, so a renderer that saw this stamp before has seen this content.
    std::uint64_t changeStamp = 0;
    NodeState state;
    std::weak_ptr<Node> parent;
    std::weak_ptr<DisplayContext> context;
    std::vector<std::pair<ListenerId, TouchListener>> touchListeners;
    std::vector<std::pair<ListenerId, TapListener>> tapListeners;
    std::map<std::string, CustomProperty, std::less<>> customProperties;
    // Ends at removal, so timers and callbacks owned by the object go with it.
    Guard guard;

    // The map from this node's own coordinates to its parent's.
    Affine localTransform() const;
    // Its own box in its own coordinates (groups have none).
    Bounds ownBounds() const;
    // Re-measures text through the host, when the host is still there.
    void measure();
    const Bounds& subtreeBounds() const;
    // Call after anything that moves, resizes or reshapes the node or changes its children.
    void geometryChanged();
    // Call after any change that can alter what is drawn: stamps the node and its groups, or only
    // its groups when the node merely moved, turned or was scaled (it draws the same, elsewhere).
    enum class Stamp { nodeAndGroups, groupsOnly };
    void contentChanged(Stamp stamp = Stamp::nodeAndGroups);
};

// Detaches a node from its parent and makes it and everything inside inert.
void removeNode(const std::shared_ptr<Node>& node);
std::shared_ptr<Node> makeNode(Kind kind, const std::shared_ptr<DisplayContext>& context);
// Appends (or places) a child; a child inserted into a removed group is removed at once.
void insertNode(const std::shared_ptr<Node>& parent, std::size_t index, const std::shared_ptr<Node>& child);
// A copy of what is drawn of the node and everything inside, with no listeners or links: what
// is invisible or fully transparent is left out.
std::shared_ptr<const Node> frozenCopy(const Node& node);
ListenerId addTouch(Node& node, TouchListener listener);
ListenerId addTap(Node& node, TapListener listener);

} // namespace engine
