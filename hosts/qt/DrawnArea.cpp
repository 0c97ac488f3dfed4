#include "hosts/qt/DrawnArea.h"

#include "engine/display/Node.h"

#include <cmath>

namespace qthost {

namespace {

// Room kept around an object's box, in its own units, for strokes, blur and glyphs that reach
// past it: what lies further off the target than this is not drawn.
constexpr double kReach = 16;

} // namespace

QTransform transformOf(const engine::Affine& m) {
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

QRect deviceArea(const engine::Node& node, const QTransform& world) {
    const engine::Bounds& box = node.subtreeBounds();
    if (box.empty) {
        return {};
    }
    const double reach = kReach * std::sqrt(std::abs(world.determinant())) + 2;
    return world.mapRect(QRectF(box.xMin, box.yMin, box.width(), box.height()))
        .adjusted(-reach, -reach, reach, reach)
        .toAlignedRect();
}

} // namespace qthost
