#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// Declares the factory that gives the caller sole ownership of a scene.
std::unique_ptr<engine::Scene> makeLevel0(AppContext& context);

} // namespace app
