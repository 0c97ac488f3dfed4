/*
 * Computes a cover's opacities and greys from straight lines in 1 - m, with absolute values
 * keeping each result from going negative.
 */
#include "app/level/CoverLook.h"

#include <cmath>

namespace app::level {

CoverLook coverLook(double m, bool lastOpened) {
    const double dark = 1 - m;
    CoverLook look;
    // At m = 0.05, dark is 0.95 and this gives 1.254 - 1 = 0.254; at m = 1 it gives 1.
    look.coverAlpha = std::abs(dark * 1.32 - 1);
    look.tintAlpha = lastOpened ? std::abs(dark * 0.82 - 0.24) : 0.03;
    look.numberGrey = lastOpened ? std::abs(dark * 1.1 - 0.15) : std::abs(dark * 1.15 - 0.34);
    look.segmentAlpha = std::abs(dark * 2 - 1);
    look.barGrey = std::abs(dark * 1.4 - 0.79);
    return look;
}

} // namespace app::level
