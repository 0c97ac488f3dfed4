/*
 * Creates the scene showing "level0" and passes ownership to the caller.
 */
#include "app/scenes/level0.h"

#include "app/scenes/PlaceholderScene.h"

namespace app {

std::unique_ptr<engine::Scene> makeLevel0(AppContext& context) {
    return std::make_unique<PlaceholderScene>(context, "level0");
}

} // namespace app
