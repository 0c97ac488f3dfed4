#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The word book of `levelSelect` as a grid of units of 35 words: each cover opens its unit in
// `words`, the title bar opens random or bookmarked words there, and a delete mode clears one
// unit's bookmarks and familiarity marks.
std::unique_ptr<engine::Scene> makeLevel(AppContext& context);

} // namespace app
