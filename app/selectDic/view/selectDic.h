#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The dictionary switch "切換字典": the five look-up services with a tick on the chosen one
// (`selectDic`), a preview of each in the in-app browser, and the switch of the automatic
// phonetics for the user's own words (`autoInputMyWords`).
std::unique_ptr<engine::Scene> makeSelectDic(AppContext& context);

} // namespace app
