#include "app/scenes/registerScenes.h"

#include "app/scenes/covermenu.h"
#include "app/scenes/level0.h"

namespace app {

void registerScenes(AppContext& context) {
    auto& scenes = context.runtime.scenes();
    scenes.define("level0", [&context] { return makeLevel0(context); });
    scenes.define("covermenu", [&context] { return makeCovermenu(context); });
}

} // namespace app
