/*
 * Hands the caller a new scene that shows only "gameover".
 */
#include "app/scenes/gameover.h"

#include "app/scenes/PlaceholderScene.h"

namespace app {

std::unique_ptr<engine::Scene> makeGameover(AppContext& context) {
    return std::make_unique<PlaceholderScene>(context, "gameover");
}

} // namespace app
