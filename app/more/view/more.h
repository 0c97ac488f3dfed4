#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// "其它功能": the further functions of a vocabulary edition, one row each: the word banks of three
// exams, the word look-up, the online dictionary, the feedback form and the settings.
std::unique_ptr<engine::Scene> makeMore(AppContext& context);

} // namespace app
