/*
 * Builds the display tree and makes the objects that go into it. The constructor sets up the stage
 * and its two layers, which must exist before a factory runs because an empty parent falls back to
 * the overlay. Each factory gets a node from add(), already placed in the tree, writes its
 * starting values straight into the node's state and returns a handle to it. If the parent was
 * removed, the factory still fills in and returns a handle, but an inert one.
 */
#include "engine/display/Display.h"

#include "engine/display/Node.h"

#include <limits>

namespace engine {

Display::Display(const Host& host)
    : host_(host), context_(std::make_shared<DisplayContext>(DisplayContext{host})) {
    stage_ = Group(makeNode(Kind::group, context_));
    sceneLayer_ = Group(makeNode(Kind::group, context_));
    overlayLayer_ = Group(makeNode(Kind::group, context_));
    // Insertion order is drawing order, so the overlay has to go in second to lie above the
    // scenes.
    stage_.insert(sceneLayer_);
    stage_.insert(overlayLayer_);
}

// Removing the stage drops every listener, which breaks cycles of handles captured in them.
Display::~Display() {
    stage_.removeSelf();
}

std::shared_ptr<Node> Display::add(const Group& parent, Kind kind) {
    auto node = makeNode(kind, context_);
    // Only an empty handle falls back to the overlay. A removed group still tests true, so it is
    // used here and the check below catches it.
    const auto& into = parent ? parent.node() : overlayLayer_.node();
    insertNode(into, std::numeric_limits<std::size_t>::max(), node);
    if (node->parent.expired()) {
        // The parent was removed: the new object is born inert.
        removeNode(node);
        node->removed = true;
        node->guard.end();
    }
    return node;
}

Group Display::newGroup(const Group& parent) {
    return Group(add(parent, Kind::group));
}

DisplayObject Display::newRect(const Group& parent, double x, double y, double width, double height) {
    auto node = add(parent, Kind::rect);
    node->state.x = x;
    node->state.y = y;
    node->state.width = width;
    node->state.height = height;
    return DisplayObject(node);
}

DisplayObject Display::newRoundedRect(const Group& parent, double x, double y, double width, double height,
                                      double cornerRadius) {
    auto node = add(parent, Kind::roundedRect);
    node->state.x = x;
    node->state.y = y;
    node->state.width = width;
    node->state.height = height;
    node->state.cornerRadius = cornerRadius;
    return DisplayObject(node);
}

DisplayObject Display::newCircle(const Group& parent, double x, double y, double radius) {
    auto node = add(parent, Kind::circle);
    node->state.x = x;
    node->state.y = y;
    node->state.radius = radius;
    // The outer size is kept in step with the radius: radius 10 gives 20 by 20.
    node->state.width = node->state.height = radius * 2;
    return DisplayObject(node);
}

Line Display::newLine(const Group& parent, double x1, double y1, double x2, double y2) {
    auto node = add(parent, Kind::line);
    node->state.x = x1;
    node->state.y = y1;
    // Points are stored relative to the first end, which is the line's position: from (10, 20) to
    // (30, 50) gives points (0, 0) and (20, 30).
    node->state.points = {{0, 0}, {x2 - x1, y2 - y1}};
    return Line(node);
}

DisplayObject Display::newImage(const Group& parent, std::string_view file, double width, double height) {
    // Loading comes before add(), so a missing file leaves no node in the tree.
    if (!host_.loadImage(file)) {
        return {};
    }
    auto node = add(parent, Kind::image);
    node->state.file = std::string(file);
    node->state.width = width;
    node->state.height = height;
    return DisplayObject(node);
}

DisplayObject Display::newImage(const Group& parent, std::string_view file) {
    const auto info = host_.loadImage(file);
    if (!info) {
        return {};
    }
    auto node = add(parent, Kind::image);
    node->state.file = std::string(file);
    node->state.width = info->width;
    node->state.height = info->height;
    return DisplayObject(node);
}

Text Display::newText(const Group& parent, const TextOptions& options) {
    auto node = add(parent, Kind::text);
    node->state.text = options.text;
    node->state.x = options.x;
    node->state.y = options.y;
    node->state.wrapWidth = options.width > 0 ? options.width : 0;
    node->state.fontName = options.font;
    node->state.fontSize = options.fontSize;
    node->state.align = options.align;
    // Measuring has to wait until the text, font, size and wrap width are set.
    node->measure();
    return Text(node);
}

DisplayObject Display::newScreenCapture(const Group& parent) {
    // The tree is copied before the new image is added, so the capture does not contain itself.
    auto capture = std::make_shared<ScreenCapture>(ScreenCapture{background_, frozenCopy(*stage_.node())});
    auto node = add(parent, Kind::image);
    node->state.capture = std::move(capture);
    node->state.width = kContentWidth;
    node->state.height = kContentHeight;
    return DisplayObject(node);
}

} // namespace engine
