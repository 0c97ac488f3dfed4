#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The feedback page "意見回饋": the edition's hosted feedback form (`input_forms`) in a web view
// of the scene's own, and "返 回" over the title bar back to the settings.
std::unique_ptr<engine::Scene> makeForms(AppContext& context);

} // namespace app
