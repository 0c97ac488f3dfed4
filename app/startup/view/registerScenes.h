#pragma once

#include "app/view/AppContext.h"

namespace app {

// Defines every scene of the app with the scene manager, each made afresh on every visit.
void registerScenes(AppContext& context);

} // namespace app
