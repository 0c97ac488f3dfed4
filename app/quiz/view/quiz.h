/*
 * Declares the factory that hands its caller an owned scene.
 */
#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

std::unique_ptr<engine::Scene> makeQuiz(AppContext& context);

} // namespace app
