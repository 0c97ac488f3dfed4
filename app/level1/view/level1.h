#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The paper list of the chosen bank.
std::unique_ptr<engine::Scene> makeLevel1(AppContext& context);

} // namespace app
