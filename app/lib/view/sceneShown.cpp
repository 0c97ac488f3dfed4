/*
 * Logs the current scene's name, empty if there is none, then removes any previous scene.
 */
#include "app/lib/view/sceneShown.h"

namespace app {

void printSceneAndRemovePrevious(AppContext& context) {
    auto& scenes = context.runtime.scenes();
    context.runtime.print("Scene : " + scenes.currentName().value_or(""));
    if (auto previous = scenes.previousName())
        scenes.removeScene(*previous);
}

} // namespace app
