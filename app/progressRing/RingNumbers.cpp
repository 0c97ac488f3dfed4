/*
 * Works out a ring's sizes, picture size, wedge goal and label by plain arithmetic, with no state
 * kept between calls.
 */
#include "app/progressRing/RingNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

constexpr double kThinnestDepth = 0.01;

// Held between low and high; a value that is no number takes low.
double held(double value, double low, double high) {
    // NaN is tested first because std::clamp would hand it back unchanged.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

} // namespace

RingSizes ringSizes(double radius, double ringDepth) {
    const double outer = 2 * radius;
    RingSizes sizes;
    sizes.outer = held(outer, kSmallestRing, kLargestRing);
    // Uses the diameter before it is held: radius 500 and depth 0.5 give outer 800 but inner 500.
    sizes.inner = held(outer * ringDepth, kSmallestRing, kLargestRing);
    sizes.depth = held(ringDepth, kThinnestDepth, 1.0);
    return sizes;
}

int ringPictureSize(double size) {
    const long whole = std::lround(held(size, kSmallestRing, kLargestRing));
    if (whole >= 800)
        return 800;
    // Integer division drops the rest: 350 becomes 300.
    if (whole >= 100)
        return static_cast<int>(whole / 100 * 100);
    if (whole >= 80)
        return 100;
    return 50;
}

int wedgeGoal(double fraction) {
    // Half of 361 is 180.5, so 0.5 leads to 181.
    return static_cast<int>(std::ceil(held(fraction, 0.0, 1.0) * kRingWedges));
}

std::string percentLabel(int counter) {
    char text[32];
    std::snprintf(text, sizeof text, "%1.0f%%", double(counter) / kRingWedges * 100);
    return text;
}

} // namespace app
