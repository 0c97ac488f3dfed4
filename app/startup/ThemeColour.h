#pragma once

#include "app/AppServices.h"

namespace app {

// The theme colour from `rgbs.json` into `rgb1`..`rgb3`: seeded with the edition's start
// colour when missing, and reset to it once for stores older than the colour marker.
void loadThemeColour(AppServices& context);

} // namespace app
