#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// "備份資料": backs the four vocabulary files up to the bank server under the device's id, at
// most once a day, and restores them on any device from a typed id.
std::unique_ptr<engine::Scene> makeBackup(AppContext& context);

} // namespace app
