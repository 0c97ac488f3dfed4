#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The achievements "成就獎勵": hours of use, right answers and answers given against five
// milestones each. Every visit saves the usage time and stores the rewards of the milestones
// reached as `rewardStarNum`.
std::unique_ptr<engine::Scene> makeAchievement(AppContext& context);

} // namespace app
