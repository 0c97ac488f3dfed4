/*
 * Small steps around scene changes, all working through the runtime's scene list.
 */
#include "app/lib/view/sceneSteps.h"

#include <string>

namespace app {

void printSceneAndRemovePrevious(AppContext& context) {
    context.runtime.print("Scene : " + context.runtime.scenes().currentName().value_or(""));
    removePreviousScene(context);
}

void removePreviousScene(AppContext& context) {
    auto& scenes = context.runtime.scenes();
    if (auto previous = scenes.previousName())
        scenes.removeScene(*previous);
}

void reloadScene(AppContext& context, std::string_view name) {
    auto& scenes = context.runtime.scenes();
    // The removal has to come first: gotoScene then builds the scene anew instead of meeting the
    // old one.
    scenes.removeScene(name);
    scenes.gotoScene(std::string(name));
}

} // namespace app
