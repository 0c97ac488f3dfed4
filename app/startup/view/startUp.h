#pragma once

#include "app/view/AppContext.h"

namespace app {

// Runs once at launch: fills the edition record and the shared state, installs the app-level
// listeners and timers, and 400 ms later opens the first scene. Scenes must be registered first.
void startUp(AppContext& context);

} // namespace app
