#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string_view>

namespace app {

// Stand-ins for the word scenes of a vocabulary edition that this edition does not have
// ("words", "words1", "pastExam0", "dic", "dicOnline", "gameplay", "gameplay1", "gameplayMemory"):
// each shows its name and what the vocabulary screens handed it, and its back button returns to
// the scene it came from.
std::unique_ptr<engine::Scene> makeStandIn(AppContext& context, std::string_view name);

} // namespace app
