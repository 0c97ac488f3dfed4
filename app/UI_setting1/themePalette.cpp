/*
 * Supplies the chooser's colours as fractions of 1. themePalette() copies the constant table,
 * swaps the first entry for two editions, then passes each component through truncated(), so
 * callers get cut values while the table keeps the full ones.
 */
#include "app/UI_setting1/themePalette.h"

#include "app/config/EditionRecord.h"

#include <array>
#include <cmath>

namespace app::UI_setting1 {

namespace {

constexpr ThemeColour bytes(double r, double g, double b) {
    return {r / 255, g / 255, b / 255};
}

// As defined, before the cut.
constexpr std::array<ThemeColour, 35> kPalette{{
    bytes(253, 149, 186),
    bytes(120, 200, 207),
    bytes(89, 157, 222),
    bytes(254, 150, 149),
    bytes(171, 131, 246),
    bytes(253, 107, 107),
    {1, 184.0 / 255, 36.0 / 255},
    bytes(230, 156, 90),
    bytes(120, 136, 235),
    bytes(57, 173, 109),
    {0.8047058823529413, 140.0 / 255, 0.5050980392156862},
    {0.8, 144.0 / 255, 246.0 / 255},
    bytes(100, 200, 166),
    bytes(188, 98, 154),
    {0.68, 0.425, 0.23},
    {0.5509, 0.7058, 0.2329},
    {0.7511, 0.6238, 0.4487},
    {0.528, 0.77, 0.89},
    {0.407, 0.5796, 0.7607},
    {0.52, 0.325, 0.38},
    {0.8, 0.5147, 0.5783},
    {0.5832, 0.5348, 0.3707},
    {0.6183, 0.3916, 0.5157},
    {0.6653, 0.2329, 0.1977},
    {0.8332, 0.7084, 0.2094},
    bytes(89, 107, 129),
    bytes(136, 167, 200),
    bytes(123, 139, 111),
    bytes(158, 192, 166),
    bytes(150, 84, 84),
    {0.47, 0.3647, 0.6583},
    bytes(190, 140, 75),
    {0.2183, 0.3916, 0.5157},
    {0.4653, 0.3329, 0.2977},
    {0.4332, 0.7084, 0.4094},
}};

} // namespace

double truncated(double component) {
    // Cuts downwards instead of rounding: 107 / 255 = 0.4196 becomes 0.419, not 0.42.
    return std::floor(component * 1000) / 1000;
}

std::vector<ThemeColour> themePalette(std::string_view appTitle) {
    // The position is the item index that pricing goes by, so reordering entries changes which
    // ones are free.
    std::vector<ThemeColour> palette(kPalette.begin(), kPalette.end());
    if (appTitle == editionTitle(Edition::Estravel))
        palette.front() = bytes(98, 169, 216);
    else if (appTitle == editionTitle(Edition::Dremmiton))
        palette.front() = bytes(119, 194, 114);
    // Runs after the swap so that the edition's colour is cut too: 98 / 255 becomes 0.384.
    // chosenColour() compares exactly, and an uncut entry would miss its stored, cut colour.
    for (ThemeColour& colour : palette)
        colour = {truncated(colour.r), truncated(colour.g), truncated(colour.b)};
    return palette;
}

} // namespace app::UI_setting1
