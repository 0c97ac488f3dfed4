/*
 * Holds a colour as four doubles, opaque white unless set, with helpers that build one from a grey
 * level or byte values.
 */
#pragma once

namespace engine {

// Components from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    bool operator==(const Color&) const = default;

    static Color grey(double value, double alpha = 1) { return {value, value, value, alpha}; }
    // The bytes run from 0 to 255, so 51 becomes 0.2, while alpha is already on the 0 to 1 scale.
    static Color bytes(int red, int green, int blue, double alpha = 1) {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }
};

} // namespace engine
