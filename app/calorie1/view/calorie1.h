#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// One diary day, `selectCalorieData`, under its name: its meals in the order added and "+" below
// them; a meal's menu changes its calories, name or note or deletes it; the title bar renames or
// deletes the day.
std::unique_ptr<engine::Scene> makeCalorie1(AppContext& context);

} // namespace app
