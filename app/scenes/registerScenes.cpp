#include "app/scenes/registerScenes.h"

#include "app/scenes/PlaceholderScene.h"
#include "app/scenes/covermenu.h"
#include "app/scenes/level0.h"
#include "app/scenes/level1.h"

namespace app {

void registerScenes(AppContext& context) {
    auto& scenes = context.runtime.scenes();
    scenes.define("level0", [&context] { return makeLevel0(context); });
    scenes.define("covermenu", [&context] { return makeCovermenu(context); });
    scenes.define("level1", [&context] { return makeLevel1(context); });
    scenes.define("setting",
                  [&context] { return std::make_unique<PlaceholderScene>(context, "setting", "level0"); });
    // Stand-ins until the quiz and the score history are written.
    scenes.define("quiz",
                  [&context] { return std::make_unique<PlaceholderScene>(context, "quiz", "level1"); });
    scenes.define("statistics",
                  [&context] { return std::make_unique<PlaceholderScene>(context, "statistics", "level1"); });
}

} // namespace app
