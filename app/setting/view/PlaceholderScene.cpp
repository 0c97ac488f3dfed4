/*
 * Shows a scene's name in the middle of the content area, with a back button when a back target
 * was given.
 */
#include "app/setting/view/PlaceholderScene.h"

#include "app/lib/view/btn.h"

namespace app {

void PlaceholderScene::show(engine::ScenePhase phase) {
    auto& scenes = context_.runtime.scenes();
    if (phase == engine::ScenePhase::will) {
        // Written without a back target too, so that the page an earlier scene left here does not
        // stay in force.
        context_.state.previousPage = backTo_;
        if (backTo_) {
            addTopBar(context_, "", 160, view());
            backBtn(
                context_,
                [this](const engine::ButtonEvent&) { context_.runtime.scenes().gotoScene(*backTo_); },
                view());
        }
        engine::TextOptions options;
        options.text = name_;
        options.x = context_.config.content.centreX;
        options.y = context_.config.content.height / 2;
        context_.runtime.display().newText(view(), options);
    } else if (auto previous = scenes.previousName()) {
        // Only one scene lives at a time.
        scenes.removeScene(*previous);
    }
}

} // namespace app
