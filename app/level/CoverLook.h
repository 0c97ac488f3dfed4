#pragma once

// How a unit cover follows the theme.
namespace app::level {

struct CoverLook {
    double coverAlpha = 1;
    double tintAlpha = 0.03;
    double numberGrey = 0.34;
    double segmentAlpha = 1;
    double barGrey = 0.79;
};

// m is `mainBgColor` (1 light, 0.05 dark); the unit opened last stands out in its tint and number.
CoverLook coverLook(double m, bool lastOpened);

} // namespace app::level
