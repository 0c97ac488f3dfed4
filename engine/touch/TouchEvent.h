#pragma once

#include "engine/display/DisplayObject.h"

#include <string_view>

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

constexpr std::string_view phaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::began:
        return "began";
    case TouchPhase::moved:
        return "moved";
    case TouchPhase::ended:
        return "ended";
    case TouchPhase::cancelled:
        return "cancelled";
    }
    return "";
}

// One step of a touch, in content coordinates. target is the object whose listener gets it.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    int id = 0;      // the finger
    double time = 0; // clock ms
    DisplayObject target;
};

// A touch that ended near where it began.
struct TapEvent {
    double x = 0;
    double y = 0;
    int numTaps = 1;
    DisplayObject target;
};

// How far a touch may travel and still count as a tap.
inline constexpr double kTapSlop = 10;

} // namespace engine
