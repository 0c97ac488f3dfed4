#pragma once

#include "app/lib/Rgb.h"

#include <string_view>
#include <vector>

namespace app::UI_setting1 {

using ThemeColour = Rgb;

// The colours of the first list that cost nothing.
inline constexpr int kFreeColours = 5;

// A component as the chooser shows, compares and stores it: cut to three decimals.
double truncated(double component);

// The 35 theme colours in chooser order, as shown and stored: entry 1 as the edition has it,
// every component cut to three decimals, so that a colour read back from `rgbs.json` equals
// its entry exactly.
std::vector<ThemeColour> themePalette(std::string_view appTitle);

} // namespace app::UI_setting1
