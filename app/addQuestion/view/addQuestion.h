#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The bank editor: one question of the user's bank `addQuestionPath` at a time, its six fields
// behind tabs, moving between questions, the title, the quick edit and the way to the bulk
// editor. Every change saves the bank whole and draws the scene afresh.
std::unique_ptr<engine::Scene> makeAddQuestion(AppContext& context);

} // namespace app
