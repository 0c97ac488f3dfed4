/*
 * Implements the handles through which the tree's objects are read and changed. Getters read the
 * node's state, or a default state when the handle is empty, and so go on working after removal.
 * Setters first ask live() or changing() for the node and do nothing when they get null. Plain
 * numeric setters pass through setProperty(), which picks the field by name and then tells the
 * node what has changed, so transitions and direct calls behave alike. Changes of order or parent
 * go to insertNode() and removeNode(), and the coordinate conversions walk up the chain of
 * parents.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Node.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// state() returns a reference, so an empty handle needs an object that outlives the call; this one
// serves them all.
const NodeState kEmptyState{};

// Box around a node and its descendants, in the space that transform maps the node's coordinates
// to. The caller's transform must already include the node's own placement, because only the
// children's local transforms are added here.
Bounds subtreeBounds(const Node& node, const Affine& transform) {
    Bounds box;
    const Bounds own = node.ownBounds();
    if (!own.empty) {
        // All four corners are mapped, because under rotation any of them can become an extreme of
        // the upright box.
        box.add(transform.apply({own.xMin, own.yMin}));
        box.add(transform.apply({own.xMax, own.yMin}));
        box.add(transform.apply({own.xMin, own.yMax}));
        box.add(transform.apply({own.xMax, own.yMax}));
    }
    for (const auto& child : node.children) {
        box.add(subtreeBounds(*child, transform.then(child->localTransform())));
    }
    return box;
}
} // namespace

Lifetime DisplayObject::lifetime() const {
    return node_ ? node_->guard.lifetime() : Lifetime{};
}

bool DisplayObject::isRemoved() const {
    return !node_ || node_->removed;
}
Kind DisplayObject::kind() const {
    return state().kind;
}
const NodeState& DisplayObject::state() const {
    return node_ ? node_->state : kEmptyState;
}

Node* DisplayObject::live() const {
    return node_ && !node_->removed ? node_.get() : nullptr;
}

// Stamps at once, before the caller writes its field, so it suits setters that know they will
// change something. setProperty() uses live() instead, because it must first find out whether the
// name applies.
Node* DisplayObject::changing() const {
    Node* n = live();
    if (n) {
        n->contentChanged();
    }
    return n;
}

double DisplayObject::width() const {
    if (node_ && node_->state.kind == Kind::group) {
        // The identity transform gives the extent in the group's own coordinates, so the group's
        // own scale and rotation are left out. The whole subtree is walked on each call, as
        // nothing is cached here.
        return subtreeBounds(*node_, Affine{}).width();
    }
    if (node_ && node_->state.kind == Kind::line) {
        // A line's extent comes from its own bounds rather than from state.width, which
        // setProperty() refuses to set for a line.
        return node_->ownBounds().width();
    }
    return state().width;
}

double DisplayObject::height() const {
    if (node_ && node_->state.kind == Kind::group) {
        return subtreeBounds(*node_, Affine{}).height();
    }
    if (node_ && node_->state.kind == Kind::line) {
        return node_->ownBounds().height();
    }
    return state().height;
}

// An id is not drawn, so this takes live() and leaves the content stamp alone.
void DisplayObject::setId(std::string id) const {
    if (Node* n = live()) {
        n->state.id = std::move(id);
    }
}

void DisplayObject::setX(double value) const {
    setProperty("x", value);
}
void DisplayObject::setY(double value) const {
    setProperty("y", value);
}
void DisplayObject::setPosition(double x, double y) const {
    setX(x);
    setY(y);
}
void DisplayObject::setWidth(double value) const {
    setProperty("width", value);
}
void DisplayObject::setHeight(double value) const {
    setProperty("height", value);
}
void DisplayObject::setSize(double width, double height) const {
    setWidth(width);
    setHeight(height);
}
void DisplayObject::setAnchor(double x, double y) const {
    setAnchorX(x);
    setAnchorY(y);
}
void DisplayObject::setAnchorX(double value) const {
    setProperty("anchorX", value);
}
void DisplayObject::setAnchorY(double value) const {
    setProperty("anchorY", value);
}
void DisplayObject::setXScale(double value) const {
    setProperty("xScale", value);
}
void DisplayObject::setYScale(double value) const {
    setProperty("yScale", value);
}
void DisplayObject::setScale(double x, double y) const {
    setXScale(x);
    setYScale(y);
}
void DisplayObject::scale(double x, double y) const {
    // Multiplies the current values: an xScale of 2 scaled by 1.5 becomes 3.
    setScale(xScale() * x, yScale() * y);
}
void DisplayObject::setRotation(double degrees) const {
    setProperty("rotation", degrees);
}
void DisplayObject::setAlpha(double value) {
    setProperty("alpha", value);
}

void DisplayObject::setVisible(bool value) const {
    if (Node* n = changing()) {
        n->state.isVisible = value;
    }
}

void DisplayObject::setHitTestable(bool value) const {
    // Affects touches and not drawing, hence live() without a stamp.
    if (Node* n = live()) {
        n->state.isHitTestable = value;
    }
}

void DisplayObject::setFillColor(Color color) const {
    if (Node* n = changing()) {
        n->state.fill = color;
        n->state.gradient.reset();
    }
}

void DisplayObject::setFillGradient(Gradient gradient) const {
    if (Node* n = changing()) {
        n->state.gradient = gradient;
    }
}

void DisplayObject::setStrokeColor(Color color) const {
    if (Node* n = changing()) {
        n->state.stroke = color;
    }
}

void DisplayObject::setStrokeWidth(double value) const {
    setProperty("strokeWidth", value);
}

void DisplayObject::setEffect(FillEffect effect, double blurSize) const {
    if (Node* n = changing()) {
        n->state.effect = effect;
        // The size is kept for a blur only; any other effect resets it to 0, so no old blur size
        // lingers.
        n->state.blurSize = effect == FillEffect::blur ? blurSize : 0;
    }
}

void DisplayObject::setCornerRadius(double value) const {
    setProperty("cornerRadius", value);
}
void DisplayObject::setRadius(double value) const {
    setProperty("radius", value);
}

void DisplayObject::setVertexOffset(int corner, double dx, double dy) const {
    Node* n = changing();
    // The range check must come before the cast below: a corner of -1 would turn into a huge
    // index.
    if (n == nullptr || n->state.kind != Kind::rect || corner < 0 || corner > 3) {
        return;
    }
    n->state.vertexOffsets[static_cast<std::size_t>(corner)] = {dx, dy};
}

void DisplayObject::setMask(MaskState mask) const {
    if (Node* n = changing()) {
        // Replaces the whole mask, including any position and scale set on the earlier one.
        n->state.mask = std::move(mask);
    }
}

void DisplayObject::clearMask() const {
    if (Node* n = changing()) {
        n->state.mask.reset();
    }
}

// Has no effect while the object has no mask, unless properties named maskX and maskY were defined
// on it: setProperty() reaches the mask's fields only when there is a mask.
void DisplayObject::setMaskPosition(double x, double y) const {
    setProperty("maskX", x);
    setProperty("maskY", y);
}

void DisplayObject::setMaskScale(double x, double y) const {
    setProperty("maskScaleX", x);
    setProperty("maskScaleY", y);
}

// Tests only for an empty handle, so a removed object still reports its values. Width and height
// go through the methods, which compute them for groups and lines.
std::optional<double> DisplayObject::property(std::string_view name) const {
    if (!node_) {
        return std::nullopt;
    }
    const NodeState& s = node_->state;
    if (name == "x")
        return s.x;
    if (name == "y")
        return s.y;
    if (name == "width")
        return width();
    if (name == "height")
        return height();
    if (name == "anchorX")
        return s.anchorX;
    if (name == "anchorY")
        return s.anchorY;
    if (name == "xScale")
        return s.xScale;
    if (name == "yScale")
        return s.yScale;
    if (name == "rotation")
        return s.rotation;
    if (name == "alpha")
        return s.alpha;
    if (name == "radius")
        return s.radius;
    if (name == "cornerRadius")
        return s.cornerRadius;
    if (name == "strokeWidth")
        return s.strokeWidth;
    if (name == "fontSize")
        return s.fontSize;
    if (s.mask) {
        if (name == "maskX")
            return s.mask->x;
        if (name == "maskY")
            return s.mask->y;
        if (name == "maskScaleX")
            return s.mask->xScale;
        if (name == "maskScaleY")
            return s.mask->yScale;
    }
    // Looked up last, so on reading a built-in name wins over a defined property of the same name.
    // The mask names get this far when there is no mask.
    if (auto found = node_->customProperties.find(name); found != node_->customProperties.end()) {
        return found->second.get();
    }
    return std::nullopt;
}

// Returns true when the name was handled. A removed object, an unknown name or a name that does
// not fit the kind gives false and changes nothing, so no stamp is made for a refused call.
bool DisplayObject::setProperty(std::string_view name, double value) const {
    Node* n = live();
    if (n == nullptr) {
        return false;
    }
    NodeState& s = n->state;
    // The kinds whose width and height can be set independently. A circle has its own branch
    // below; for groups, lines and text the size follows from their content and a new one is
    // refused.
    const bool sized = s.kind == Kind::rect || s.kind == Kind::roundedRect || s.kind == Kind::image;
    if (name == "x")
        s.x = value;
    else if (name == "y")
        s.y = value;
    else if (name == "width" && sized)
        s.width = value;
    else if (name == "height" && sized)
        s.height = value;
    else if ((name == "width" || name == "height") && s.kind == Kind::circle) {
        // Both names set the diameter, so the circle stays round: a width of 30 gives radius 15
        // and a height of 30 as well.
        s.radius = value / 2;
        s.width = s.height = value;
    } else if (name == "width" || name == "height")
        return false;
    else if (name == "anchorX")
        s.anchorX = value;
    else if (name == "anchorY")
        s.anchorY = value;
    else if (name == "xScale")
        s.xScale = value;
    else if (name == "yScale")
        s.yScale = value;
    else if (name == "rotation")
        s.rotation = value;
    else if (name == "alpha")
        s.alpha = std::clamp(value, 0.0, 1.0);
    else if (name == "radius" && s.kind == Kind::circle) {
        s.radius = value;
        // The inverse of the branch above: radius 15 gives 30 by 30, so width() and height() agree
        // with the radius.
        s.width = s.height = value * 2;
    } else if (name == "cornerRadius")
        s.cornerRadius = value;
    else if (name == "strokeWidth")
        s.strokeWidth = value;
    else if (name == "fontSize" && s.kind == Kind::text) {
        s.fontSize = value;
        // Text size depends on the font size, so it is measured again before the changes are
        // reported below.
        n->measure();
    } else if (s.mask && name == "maskX")
        s.mask->x = value;
    else if (s.mask && name == "maskY")
        s.mask->y = value;
    else if (s.mask && name == "maskScaleX")
        s.mask->xScale = value;
    else if (s.mask && name == "maskScaleY")
        s.mask->yScale = value;
    else if (auto found = n->customProperties.find(name); found != n->customProperties.end()) {
        // Copy: the setter may redefine the property.
        auto setter = found->second.set;
        setter(value);
        // Returns before the reports below, so whatever the setter changes on screen must be
        // marked by the calls it makes itself.
        return true;
    } else {
        return false;
    }
    // These names alter the look but not the geometry. Taking four characters also works for
    // shorter names such as "x", since substr stops at the end.
    if (name != "alpha" && name != "strokeWidth" && name.substr(0, 4) != "mask") {
        n->geometryChanged();
    }
    // Where an object stands changes what its groups draw, not what it draws itself.
    const bool placement =
        name == "x" || name == "y" || name == "xScale" || name == "yScale" || name == "rotation";
    n->contentChanged(placement ? Node::Stamp::groupsOnly : Node::Stamp::nodeAndGroups);
    return true;
}

void DisplayObject::defineProperty(std::string name, std::function<double()> get,
                                   std::function<void(double)> set) const {
    if (Node* n = live()) {
        // Defining a name again replaces both of its functions.
        n->customProperties[std::move(name)] = {std::move(get), std::move(set)};
    }
}

Group DisplayObject::parent() const {
    if (!node_) {
        return {};
    }
    // The link to the parent is weak; when there is none, lock() gives null and the result is an
    // empty group.
    return Group(node_->parent.lock());
}

void DisplayObject::removeSelf() const {
    removeNode(node_);
}

void DisplayObject::toFront() const {
    if (Node* n = live()) {
        if (auto up = n->parent.lock()) {
            // The count still includes the object itself, and an index past the end means the top,
            // so this puts it last. Holding the locked pointer keeps the parent alive during the
            // move.
            insertNode(up, up->children.size(), node_);
        }
    }
}

void DisplayObject::toBack() const {
    if (Node* n = live()) {
        if (auto up = n->parent.lock()) {
            insertNode(up, 0, node_);
        }
    }
}

ListenerId DisplayObject::addTouchListener(TouchListener listener) const {
    Node* n = live();
    // An inert object stores no listener and answers 0 in place of an id.
    return n == nullptr ? 0 : addTouch(*n, std::move(listener));
}

ListenerId DisplayObject::addTapListener(TapListener listener) const {
    Node* n = live();
    return n == nullptr ? 0 : addTap(*n, std::move(listener));
}

void DisplayObject::removeListener(ListenerId id) const {
    if (Node* n = live()) {
        // The caller does not say which kind of listener the id belongs to, so both lists are
        // searched; an id found in neither changes nothing.
        std::erase_if(n->touchListeners, [id](const auto& entry) { return entry.first == id; });
        std::erase_if(n->tapListeners, [id](const auto& entry) { return entry.first == id; });
    }
}

bool DisplayObject::hasTouchListeners() const {
    return live() != nullptr && !node_->touchListeners.empty();
}
bool DisplayObject::hasTapListeners() const {
    return live() != nullptr && !node_->tapListeners.empty();
}

// Walks from the object to the root, putting each ancestor's local transform outside what has been
// gathered so far. An empty handle gives the identity.
Affine DisplayObject::contentTransform() const {
    Affine transform;
    for (const Node* n = node_.get(); n != nullptr;) {
        transform = n->localTransform().then(transform);
        const auto up = n->parent.lock();
        n = up.get();
    }
    return transform;
}

Bounds DisplayObject::contentBounds() const {
    if (!node_) {
        return {};
    }
    // contentTransform() already includes the object's own placement, which is what
    // subtreeBounds() expects.
    return subtreeBounds(*node_, contentTransform());
}

Point DisplayObject::localToContent(Point local) const {
    return contentTransform().apply(local);
}

// Collects the chain from the object up to the root, then goes through it backwards. A content
// point is known in the outermost space, so it has to be taken inwards one node at a time, root
// first and the object last.
Point DisplayObject::contentToLocal(Point content) const {
    std::vector<const Node*> chain;
    for (const Node* n = node_.get(); n != nullptr;) {
        chain.push_back(n);
        const auto up = n->parent.lock();
        n = up.get();
    }
    Point p = content;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        p = toLocal((*it)->state, p);
    }
    return p;
}

// Works as a checked conversion: a node of another kind gives an empty handle. The condition is
// evaluated before the pointer is moved from.
Group::Group(std::shared_ptr<Node> node)
    : DisplayObject(node && node->state.kind == Kind::group ? std::move(node) : nullptr) {}

void Group::insert(const DisplayObject& child) const {
    insert(std::numeric_limits<std::size_t>::max(), child);
}

void Group::insert(std::size_t index, const DisplayObject& child) const {
    if (node_) {
        insertNode(node_, index, child.node());
    }
}

std::size_t Group::numChildren() const {
    return node_ ? node_->children.size() : 0;
}

DisplayObject Group::child(std::size_t index) const {
    if (!node_ || index >= node_->children.size()) {
        return {};
    }
    return DisplayObject(node_->children[index]);
}

void Group::removeChildren() const {
    if (!live()) {
        return;
    }
    // Ends because removing a child takes it out of this vector. Working from the back spares
    // shifting the remaining children.
    while (!node_->children.empty()) {
        auto child = node_->children.back(); // a copy: removing it erases the vector's element
        removeNode(child);
    }
}

Text::Text(std::shared_ptr<Node> node)
    : DisplayObject(node && node->state.kind == Kind::text ? std::move(node) : nullptr) {}

void Text::setText(std::string text) const {
    if (Node* n = changing()) {
        // The new text must be in place before measuring, or the size would be that of the old
        // one.
        n->state.text = std::move(text);
        n->measure();
    }
}

void Text::setFontSize(double size) const {
    setProperty("fontSize", size);
}

void Text::setFont(std::string name) const {
    if (Node* n = changing()) {
        n->state.fontName = std::move(name);
        n->measure();
    }
}

// Does not measure again, so the stored width and height stay as they were.
void Text::setAlign(TextAlign align) const {
    if (Node* n = changing()) {
        n->state.align = align;
    }
}

Line::Line(std::shared_ptr<Node> node)
    : DisplayObject(node && node->state.kind == Kind::line ? std::move(node) : nullptr) {}

void Line::append(double x, double y) const {
    if (Node* n = changing()) {
        // Converts from the parent's coordinates to offsets from the line's position: on a line at
        // (10, 20), append(30, 50) stores (20, 30). Points added earlier therefore follow when the
        // line is moved.
        n->state.points.push_back({x - n->state.x, y - n->state.y});
        n->geometryChanged();
    }
}

} // namespace engine
