/*
 * Converts between a colour and its place in the picker. huePlaceOf() splits a colour into hue
 * position, saturation and value; hueColour() followed by colourAt() puts it together again.
 */
#include "app/colorPicker/ColourConversions.h"

#include <algorithm>
#include <cmath>

namespace app::colorPicker {

namespace {

// How close to 1 a normalised component must be to count as the largest.
constexpr double kNearOne = 0.001;

bool nearOne(double value) {
    return std::abs(value - 1) < kNearOne;
}

Rgb mix(const Rgb& from, const Rgb& to, double t) {
    return {(1 - t) * from.r + t * to.r, (1 - t) * from.g + t * to.g, (1 - t) * from.b + t * to.b};
}

} // namespace

HuePlace huePlaceOf(Rgb colour) {
    // Greys leave here because the divisions below need high above low, and high above 0.
    if (colour.r == colour.g && colour.g == colour.b)
        return {0, 0, colour.r};
    const std::array<double, 3> c{colour.r, colour.g, colour.b};
    std::size_t largest = 0;
    std::size_t smallest = 0;
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (c[i] > c[largest])
            largest = i;
        if (c[i] < c[smallest])
            smallest = i;
    }
    const double high = c[largest];
    const double low = c[smallest];
    // The three indices add up to 3, so this is the remaining one; largest and smallest differ
    // once greys are gone.
    const std::size_t middle = 3 - largest - smallest;
    std::array<double, 3> n{};
    n[largest] = 1;
    n[smallest] = 0;
    n[middle] = (c[middle] - low) / (high - low);

    // For (0.2, 0.6, 0.4) n is (0, 1, 0.5), so p = (4 - 0.5) / 6 = 0.583, S = 0.667 and V = 0.6.
    const auto [r, g, b] = n;
    double p = 0;
    if (nearOne(r))
        p = g > 0 ? (6 - g) / 6 : b / 6;
    else if (nearOne(g))
        p = b > 0 ? (4 - b) / 6 : (4 + r) / 6;
    else
        p = r > 0 ? (2 - r) / 6 : (2 + g) / 6;
    return {p, (high - low) / high, high};
}

Rgb hueColour(double p) {
    const double place = 6 * std::clamp(p, 0.0, 1.0);
    // At p = 1 the place is 6; capping the segment at 5 mixes fully to the last stop instead of
    // reading past it.
    const double segment = std::min(std::floor(place), 5.0);
    const auto k = static_cast<std::size_t>(segment);
    return mix(kHueStops[k], kHueStops[k + 1], place - segment);
}

Rgb colourAt(double S, double V, Rgb hue) {
    auto at = [S, V](double component) { return V * ((1 - S) + S * component); };
    return {at(hue.r), at(hue.g), at(hue.b)};
}

} // namespace app::colorPicker
