#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The card-pairs game: the difficulty chooser while `cardLv` is nil, then a board of 20, 30 or 40
// cards against the clock, best times per difficulty and reward stars for every finished game.
std::unique_ptr<engine::Scene> makeCardGame(AppContext& context);

} // namespace app
