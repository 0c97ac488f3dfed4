/*
 * Makes a new scene, owned by the caller, that shows "covermenu".
 */
#include "app/scenes/covermenu.h"

#include "app/scenes/PlaceholderScene.h"

namespace app {

std::unique_ptr<engine::Scene> makeCovermenu(AppContext& context) {
    return std::make_unique<PlaceholderScene>(context, "covermenu");
}

} // namespace app
