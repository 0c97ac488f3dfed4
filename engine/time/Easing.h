#pragma once

namespace engine {

enum class Easing { linear, inQuad, outQuad, inOutQuad };

// The eased fraction of a transition at fraction t of its time (both 0..1).
constexpr double ease(Easing easing, double t) {
    switch (easing) {
    case Easing::inQuad:
        return t * t;
    case Easing::outQuad:
        return t * (2 - t);
    case Easing::inOutQuad:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::linear:
        break;
    }
    return t;
}

} // namespace engine
