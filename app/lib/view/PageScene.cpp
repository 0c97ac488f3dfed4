/*
 * Splits a showing in two: the "will" phase empties and redraws the view, so build() sees the
 * current state, and otherwise the scene shown before is removed.
 */
#include "app/lib/view/PageScene.h"

#include "app/lib/view/btn.h"

namespace app {

void PageScene::show(engine::ScenePhase phase) {
    auto& scenes = context_.runtime.scenes();
    if (phase == engine::ScenePhase::will) {
        view().removeChildren();
        build();
        return;
    }
    context_.runtime.print("Scene : " + name_);
    if (auto previous = scenes.previousName())
        scenes.removeScene(*previous);
}

void PageScene::addBackToPreviousPage(const engine::Group& group) {
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) {
            // Read at the press, so a previousPage changed after drawing still counts.
            if (context_.state.previousPage)
                context_.runtime.scenes().gotoScene(*context_.state.previousPage);
        },
        group);
}

} // namespace app
