#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The calorie diary's day list "熱量紀錄": the newest days with their sums and their difference from
// the daily target, the totals over the days shown, "+" for a new day and the settings overlay.
std::unique_ptr<engine::Scene> makeCalorie(AppContext& context);

} // namespace app
