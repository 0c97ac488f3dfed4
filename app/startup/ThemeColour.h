#pragma once

#include "app/AppServices.h"

#include <array>

namespace app {

// The theme colour from `rgbs.json` into `rgb1`..`rgb3`: seeded with the edition's start
// colour when missing, and reset to it once for stores older than the colour marker.
void loadThemeColour(AppServices& context);

// A colour the user picked: into `rgb1`..`rgb3`, and into `rgbs.json` for the next start.
void saveThemeColour(AppServices& context, const std::array<double, 3>& colour);

} // namespace app
