#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The chooser of the theme colour ("主題顏色") or of the star icon ("星星圖示"), by
// `UI_settingSelect`: the star total in the title bar and the grid of items, those the total
// has not reached locked with their price. A pick stores the choice and draws the screen again.
std::unique_ptr<engine::Scene> makeUI_setting1(AppContext& context);

} // namespace app
