#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

// Shared by the native controls that live in the display tree.
// Not removed, and it and every group around it visible and above alpha 0.
bool isShownInTree(const DisplayObject& object);
// Its alpha times its groups' alphas.
double alphaInTree(const DisplayObject& object);

} // namespace engine
