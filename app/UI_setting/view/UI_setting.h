#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The appearance menu "外觀設定": two rows that open the chooser of the theme colour and of the
// star icon, each showing the current choice.
std::unique_ptr<engine::Scene> makeUI_setting(AppContext& context);

} // namespace app
