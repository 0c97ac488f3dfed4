#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The year-range picker: two buttons, one above "至" and one below it, each picking a paper year
// of the chosen bank from a wheel. A pick only changes the button's text; nothing is stored.
std::unique_ptr<engine::Scene> makeRangeSelect(AppContext& context);

} // namespace app
