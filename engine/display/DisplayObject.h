#pragma once

#include "engine/Guard.h"
#include "engine/display/NodeState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Node;
class Group;
struct TouchEvent;
struct TapEvent;

// A listener returns true to stop the event from reaching objects below.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;
using ListenerId = int;

// A handle to one drawn object, used like a pointer: its methods are const, and a const handle
// still changes the object it names. Handles share the object with the tree, so a handle kept in a
// callback stays valid after the object is removed: from then on the object is inert (setters
// do nothing, getters give its last values) and it takes no touches. An empty handle (e.g. an
// image whose file is missing) behaves the same way and tests false.
class DisplayObject {
  public:
    DisplayObject() = default;
    explicit DisplayObject(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const DisplayObject& other) const { return node_ == other.node_; }
    // Removed from the tree (or empty).
    bool isRemoved() const;
    Kind kind() const;
    // The object's life, for timers and callbacks it owns: it ends when the object is removed.
    // An empty handle gives a lifetime without owner.
    Lifetime lifetime() const;
    const NodeState& state() const;

    const std::string& id() const { return state().id; }
    double x() const { return state().x; }
    double y() const { return state().y; }
    // Measured size for text, children's extent for a group.
    double width() const;
    double height() const;
    double anchorX() const { return state().anchorX; }
    double anchorY() const { return state().anchorY; }
    double xScale() const { return state().xScale; }
    double yScale() const { return state().yScale; }
    double rotation() const { return state().rotation; }
    double alpha() const { return state().alpha; }
    bool isVisible() const { return state().isVisible; }
    bool isHitTestable() const { return state().isHitTestable; }
    Color fillColor() const { return state().fill; }
    Color strokeColor() const { return state().stroke; }
    double strokeWidth() const { return state().strokeWidth; }

    void setId(std::string id) const;
    void setX(double value) const;
    void setY(double value) const;
    void setPosition(double x, double y) const;
    // Rects, rounded rects and images; a circle takes half the width as its radius.
    void setWidth(double value) const;
    void setHeight(double value) const;
    void setSize(double width, double height) const;
    void setAnchor(double x, double y) const;
    void setAnchorX(double value) const;
    void setAnchorY(double value) const;
    void setXScale(double value) const;
    void setYScale(double value) const;
    void setScale(double x, double y) const;
    // Scales by factors on top of the current scale.
    void scale(double x, double y) const;
    void setRotation(double degrees) const;
    void setAlpha(double value); // kept within 0..1
    void setVisible(bool value) const;
    // Lets an invisible or fully transparent object take touches.
    void setHitTestable(bool value) const;

    // Also ends a gradient fill.
    void setFillColor(Color color) const;
    void setFillColor(double r, double g, double b, double a = 1) const { setFillColor(Color{r, g, b, a}); }
    void setFillGradient(Gradient gradient) const;
    std::optional<Gradient> fillGradient() const { return state().gradient; }
    void setStrokeColor(Color color) const;
    void setStrokeColor(double r, double g, double b, double a = 1) const {
        setStrokeColor(Color{r, g, b, a});
    }
    void setStrokeWidth(double value) const;
    void setEffect(FillEffect effect, double blurSize = 0) const;
    void setCornerRadius(double value) const;
    void setRadius(double value) const;
    // Moves one corner of a rect's outline (0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right).
    void setVertexOffset(int corner, double dx, double dy) const;

    void setMask(MaskState mask) const;
    void clearMask() const;
    void setMaskPosition(double x, double y) const;
    void setMaskScale(double x, double y) const;

    // Numeric properties by name, for transitions and scripts: "x", "y", "width", "height",
    // "anchorX", "anchorY", "xScale", "yScale", "rotation", "alpha", "radius", "cornerRadius",
    // "strokeWidth", "fontSize", "maskX", "maskY", "maskScaleX", "maskScaleY", and any that
    // defineProperty added. Nothing for an unknown name.
    std::optional<double> property(std::string_view name) const;
    bool setProperty(std::string_view name, double value) const;
    // Lets a widget expose a number of its own (e.g. a scroll offset) to transitions.
    void defineProperty(std::string name, std::function<double()> get, std::function<void(double)> set) const;

    Group parent() const;
    // Removes the object, and for a group everything inside it, from the tree; all become inert
    // and drop their listeners, so callbacks that capture handles let go of them.
    void removeSelf() const;
    void toFront() const;
    void toBack() const;

    ListenerId addTouchListener(TouchListener listener) const;
    ListenerId addTapListener(TapListener listener) const;
    void removeListener(ListenerId id) const;
    bool hasTouchListeners() const;
    bool hasTapListeners() const;

    // Where the object lies in content units.
    Bounds contentBounds() const;
    Point localToContent(Point local) const;
    Point contentToLocal(Point content) const;
    // The object's own map from its coordinates to content coordinates.
    Affine contentTransform() const;

    // Stable identity while the object lives, for maps in hosts.
    std::uintptr_t identity() const { return reinterpret_cast<std::uintptr_t>(node_.get()); }
    const std::shared_ptr<Node>& node() const { return node_; }

  protected:
    // Null when the handle is empty or the object is removed: the setters' guard.
    Node* live() const;
    // live(), for a call that changes what is drawn: the change is stamped.
    Node* changing() const;

    std::shared_ptr<Node> node_;
};

// A group holds other objects; they are drawn in insertion order, later ones on top.
class Group : public DisplayObject {
  public:
    Group() = default;
    explicit Group(std::shared_ptr<Node> node);

    // Moves the object to the top of this group (out of any group it was in).
    void insert(const DisplayObject& child) const;
    // Places it at the given position (0 is the bottom); past the end means the top.
    void insert(std::size_t index, const DisplayObject& child) const;
    std::size_t numChildren() const;
    DisplayObject child(std::size_t index) const;
    // Removes everything inside, keeping the group.
    void removeChildren() const;
};

// Text, one line or wrapped at a width; its size is measured by the host.
class Text : public DisplayObject {
  public:
    Text() = default;
    explicit Text(std::shared_ptr<Node> node);

    const std::string& text() const { return state().text; }
    double fontSize() const { return state().fontSize; }
    const std::string& fontName() const { return state().fontName; }
    TextAlign align() const { return state().align; }
    double wrapWidth() const { return state().wrapWidth; }

    void setText(std::string text) const;
    void setFontSize(double size) const;
    void setFont(std::string name) const;
    void setAlign(TextAlign align) const;
};

// A polyline with a stroke.
class Line : public DisplayObject {
  public:
    Line() = default;
    explicit Line(std::shared_ptr<Node> node);

    // Adds a point in content units of the line's parent.
    void append(double x, double y) const;
    const std::vector<Point>& points() const { return state().points; }
};

} // namespace engine
