#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The page of our other apps "更多工具": a row per app (icon, name, description) from the list
// compiled into the app, this app's own entry left out; a tap offers the app's store page.
std::unique_ptr<engine::Scene> makeMoreApp(AppContext& context);

} // namespace app
