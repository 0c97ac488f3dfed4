#pragma once

namespace app {

// A colour without alpha, components 0 to 1.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;

    bool operator==(const Rgb&) const = default;
};

} // namespace app
