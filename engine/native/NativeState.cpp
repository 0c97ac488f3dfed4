/*
 * Walks from an object up its parent chain for the values native controls need.
 */
#include "engine/native/NativeState.h"

namespace engine {

bool isShownInTree(const DisplayObject& object) {
    if (!object || object.isRemoved()) {
        return false;
    }
    for (DisplayObject up = object; up; up = up.parent()) {
        if (!up.isVisible() || up.alpha() <= 0) {
            return false;
        }
    }
    return true;
}

// Example: 0.5 inside a group at 0.5 gives 0.25; an empty handle gives 1.
double alphaInTree(const DisplayObject& object) {
    double alpha = 1;
    for (DisplayObject up = object; up; up = up.parent()) {
        alpha *= up.alpha();
    }
    return alpha;
}

} // namespace engine
