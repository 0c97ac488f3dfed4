#pragma once

#include "app/AppServices.h"

namespace app {

// `topBgY0` (top inset: safe-area top or status-bar height, the larger) and `topBgY` (33 × s).
void computeTopLayout(AppServices& context);
// 480 − `topBgY0` − the safe area's height, at least 0.
double bottomRoom(const AppServices& context);
// The bottom room of the editions with a fixed tab-bar margin: 58 × s on a tall screen of a
// phone that is not Android, else 44 × s. Nothing for the other editions.
std::optional<double> editionBottomRoom(const AppServices& context);

} // namespace app
