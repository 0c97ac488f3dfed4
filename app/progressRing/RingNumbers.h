#pragma once

#include <string>

namespace app {

// The ring is drawn from this many wedges, one a degree and one more to close it.
inline constexpr int kRingWedges = 361;
inline constexpr double kSmallestRing = 50;
inline constexpr double kLargestRing = 800;

// The outer diameter and the inner disc's size of a ring, both held between 50 and 800, and the
// depth held between 0.01 and 1. The inner size comes from the depth as given.
struct RingSizes {
    double outer = 0;
    double inner = 0;
    double depth = 0;
};
RingSizes ringSizes(double radius, double ringDepth);

// The size of the disc and mask pictures drawn for a size (rounded to a whole number): 50 up to
// 79, 100 from 80 to 199, then the leading digit followed by zeros, 800 from 800 on.
int ringPictureSize(double size);

// The wedge counter a fraction (held between 0 and 1) leads to: the fraction of 361, rounded up.
int wedgeGoal(double fraction);

// The label shown for a wedge counter while the label follows the ring: its share of 361 as a
// whole percentage, "%" after it.
std::string percentLabel(int counter);

} // namespace app
