#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The bulk editor: the open bank as one numbered text to edit or replace by a paste; "確定"
// rebuilds the bank from the text and returns to the bank editor, the back button returns with
// nothing changed. "說明" opens the help panel with the sample texts and blank templates to copy.
std::unique_ptr<engine::Scene> makeAddQuestionFast(AppContext& context);

} // namespace app
