#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The settings list "設定": the quiz and appearance options, and the ways to the chooser, the
// achievements, the more-tools page and the feedback page.
std::unique_ptr<engine::Scene> makeSetting(AppContext& context);

} // namespace app
