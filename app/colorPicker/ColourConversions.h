#pragma once

#include "app/lib/Rgb.h"

#include <array>

namespace app::colorPicker {

// A colour and its alpha, each 0 to 1; pure red unless given.
struct Rgba {
    double r = 1;
    double g = 0;
    double b = 0;
    double a = 1;

    Rgb rgb() const { return {r, g, b}; }
    bool operator==(const Rgba&) const = default;
};

// The hues down the hue bar, one sixth of it between two neighbours.
inline constexpr std::array<Rgb, 7> kHueStops{{
    {1, 0, 0}, // red
    {1, 0, 1}, // magenta
    {0, 0, 1}, // blue
    {0, 1, 1}, // cyan
    {0, 1, 0}, // green
    {1, 1, 0}, // yellow
    {1, 0, 0}, // red
}};

// Where a colour stands in the picker: its hue's position p down the bar (0 to 1), its
// saturation S (left to right on the square) and value V (bottom to top).
struct HuePlace {
    double p = 0;
    double S = 0;
    double V = 0;
};

// A grey stands at the top of the bar. Of equal largest or smallest components the first of
// red, green, blue counts.
HuePlace huePlaceOf(Rgb colour);

// The full colour of the hue at position p down the bar.
Rgb hueColour(double p);

// The colour at saturation S and value V of the square painted in the hue.
Rgb colourAt(double S, double V, Rgb hue);

// What the picker keeps between openings: the colour picked last and its hue.
struct PickerState {
    Rgba current;
    Rgb hue{1, 0, 0};
};

} // namespace app::colorPicker
