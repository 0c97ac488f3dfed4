#pragma once

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Kind { group, rect, roundedRect, circle, line, image, text };
enum class TextAlign { left, center, right };
enum class FillEffect { none, grayscale, blur };
enum class GradientDirection { down, right };

// A fill running from one colour to another across an object's box: top to bottom, or left to right.
struct Gradient {
    Color from;
    Color to;
    GradientDirection direction = GradientDirection::down;

    bool operator==(const Gradient&) const = default;
};

struct Node;

// The screen as it stood at one moment: the default background and a frozen copy of the stage,
// which later changes of the tree leave alone.
struct ScreenCapture {
    Color background;
    std::shared_ptr<const Node> stage;
};

// A mask clips an object (and, for a group, everything in it) to a box of the mask's size
// around (x, y) of the object's own coordinates, scaled; file names the mask picture when there
// is one (the renderer uses its shape; hit testing uses the box).
struct MaskState {
    std::string file;
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
};

// Everything a renderer or a test needs to know about one object, in plain fields. Objects
// change it only through their handles, which keep it consistent.
struct NodeState {
    Kind kind = Kind::group;
    std::string id;

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; // degrees, clockwise
    double alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;
    // Kept with the geometry: hit testing reads it for every object.
    std::optional<MaskState> mask;

    Color fill; // also the tint of an image and the colour of text
    Color stroke{0, 0, 0, 1};
    double strokeWidth = 0; // lines default to 1
    // Replaces the fill colour of a rect, rounded rect or circle while set.
    std::optional<Gradient> gradient;
    FillEffect effect = FillEffect::none;
    double blurSize = 0;

    double cornerRadius = 0; // rounded rect
    double radius = 0;       // circle
    // Offsets of a rect's outline corners: top-left, bottom-left, bottom-right, top-right.
    std::array<Point, 4> vertexOffsets{};
    std::vector<Point> points; // line, relative to (x, y); the first is (0, 0)
    std::string file;          // image
    // An image that shows a captured screen instead of a file.
    std::shared_ptr<const ScreenCapture> capture;

    std::string text;
    std::string fontName;
    double fontSize = 14;
    double wrapWidth = 0; // 0: one line (line breaks still start new lines)
    TextAlign align = TextAlign::left;
};

// A point in the parent's coordinates seen in the object's own: undoes position, rotation and
// scale (a scale of 0 sends the point to infinity, where nothing is hit).
Point toLocal(const NodeState& state, Point inParent);

} // namespace engine
