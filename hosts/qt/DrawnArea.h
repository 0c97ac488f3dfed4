#pragma once

#include "engine/display/Geometry.h"

#include <QRect>
#include <QTransform>

namespace engine {
struct Node;
}

namespace qthost {

QTransform transformOf(const engine::Affine& m);

// Where the node and everything inside land on the device, with room for what reaches past
// their boxes (strokes, blur, glyphs); empty when there is nothing.
QRect deviceArea(const engine::Node& node, const QTransform& world);

} // namespace qthost
