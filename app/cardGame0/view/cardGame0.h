#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The side-tools menu: a dimmed screen with "熱量計算" (the calorie diary) and "小遊戲" (the card
// game); a touch ending on the dim goes back. It stores nothing.
std::unique_ptr<engine::Scene> makeCardGame0(AppContext& context);

} // namespace app
