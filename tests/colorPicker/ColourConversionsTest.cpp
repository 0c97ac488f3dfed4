/*
 * Checks the arithmetic that links a colour to its place in the picker: p along the hue bar, S
 * across the square and V from its bottom up. huePlaceOf goes from colour to place, and hueColour
 * with colourAt goes back, so the first test runs each colour both ways. The others pin the stops
 * of the bar and the corners of the square.
 */
#include "app/colorPicker/ColourConversions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using app::Rgb;

// Compares within a small tolerance, since sixths and twelfths have no exact binary form.
void expectNear(Rgb seen, Rgb expected, const char* what) {
    EXPECT_NEAR(seen.r, expected.r, 1e-9) << what;
    EXPECT_NEAR(seen.g, expected.g, 1e-9) << what;
    EXPECT_NEAR(seen.b, expected.b, 1e-9) << what;
}

TEST(ColourConversions, WhereAColourStandsOnTheBarAndTheSquare) {
    struct Case {
        const char* name;
        Rgb colour;
        double p;
        double S;
        double V;
    };
    // Greys have no hue and black has no largest channel to divide by, so p and S are 0 for them.
    // For the theme's blue, green stands 0.266 / 0.521 = 0.511 of the way from blue to cyan, which
    // gives p = 2.511 / 6 = 0.418 and S = 0.521 / 0.87 = 0.599.
    for (const auto& c : std::vector<Case>{
             {"red", {1, 0, 0}, 0, 1, 1},
             {"magenta", {1, 0, 1}, 1.0 / 6, 1, 1},
             {"blue", {0, 0, 1}, 2.0 / 6, 1, 1},
             {"cyan", {0, 1, 1}, 3.0 / 6, 1, 1},
             {"green", {0, 1, 0}, 4.0 / 6, 1, 1},
             {"yellow", {1, 1, 0}, 5.0 / 6, 1, 1},
             {"orange", {1, 0.5, 0}, 5.5 / 6, 1, 1},
             {"pink", {1, 0, 0.5}, 0.5 / 6, 1, 1},
             {"violet", {0.5, 0, 1}, 1.5 / 6, 1, 1},
             {"sky", {0, 0.5, 1}, 2.5 / 6, 1, 1},
             {"sea", {0, 1, 0.5}, 3.5 / 6, 1, 1},
             {"lime", {0.5, 1, 0}, 4.5 / 6, 1, 1},
             {"grey", {0.5, 0.5, 0.5}, 0, 0, 0.5},
             {"black", {0, 0, 0}, 0, 0, 0},
             {"shared largest", {1, 1, 0.5}, 5.0 / 6, 0.5, 1},
             {"shared smallest", {0.8, 0.2, 0.2}, 0, 0.75, 0.8},
             {"the theme's blue",
              {0.349, 0.615, 0.87},
              (2 + (0.615 - 0.349) / (0.87 - 0.349)) / 6,
              (0.87 - 0.349) / 0.87,
              0.87},
         }) {
        const auto place = app::colorPicker::huePlaceOf(c.colour);
        EXPECT_NEAR(place.p, c.p, 1e-9) << c.name;
        EXPECT_NEAR(place.S, c.S, 1e-9) << c.name;
        EXPECT_NEAR(place.V, c.V, 1e-9) << c.name;
        // Painting the square in that hue gives the colour back where it stands.
        expectNear(app::colorPicker::colourAt(place.S, place.V, app::colorPicker::hueColour(place.p)),
                   c.colour, c.name);
    }
}

TEST(ColourConversions, TheBarRunsThroughItsSevenStops) {
    struct Case {
        double p;
        Rgb hue;
    };
    // The stops lie a sixth apart, so 0.75 is 4.5 sixths, half way from green to yellow. Values
    // beyond the ends are held there: 1.5 gives the red of the end, not the cyan that wrapping
    // round to 0.5 would give.
    for (const auto& c : std::vector<Case>{{0, {1, 0, 0}},
                                           {1.0 / 12, {1, 0, 0.5}},
                                           {1.0 / 6, {1, 0, 1}},
                                           {0.5, {0, 1, 1}},
                                           {0.75, {0.5, 1, 0}},
                                           {11.0 / 12, {1, 0.5, 0}},
                                           {1, {1, 0, 0}},
                                           {1.5, {1, 0, 0}},
                                           {-1, {1, 0, 0}}}) {
        expectNear(app::colorPicker::hueColour(c.p), c.hue, "hue");
    }
}

TEST(ColourConversions, TheSquareGoesFromWhiteToTheHueAndDownToBlack) {
    const Rgb hue{0, 1, 1};
    expectNear(app::colorPicker::colourAt(0, 1, hue), {1, 1, 1}, "top left");
    expectNear(app::colorPicker::colourAt(1, 1, hue), hue, "top right");
    expectNear(app::colorPicker::colourAt(0.5, 1, hue), {0.5, 1, 1}, "half way across");
    expectNear(app::colorPicker::colourAt(1, 0, hue), {0, 0, 0}, "bottom");
    // Each channel is V * (1 - S * (1 - hue)): red gives 0.5 * (1 - 0.5) = 0.25, green and blue
    // give 0.5 * 1 = 0.5.
    expectNear(app::colorPicker::colourAt(0.5, 0.5, hue), {0.25, 0.5, 0.5}, "middle");
}

} // namespace
