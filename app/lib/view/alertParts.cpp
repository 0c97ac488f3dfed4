#include "app/lib/view/alertParts.h"

namespace app::alertParts {

engine::DisplayObject addBackdrop(engine::Runtime& runtime, const engine::Group& dialog) {
    engine::DisplayObject backdrop =
        runtime.display().newRect(dialog, 160, 240, engine::kContentWidth, engine::kContentHeight);
    backdrop.setFillColor(0, 0, 0, 0.6);
    backdrop.addTouchListener([](const engine::TouchEvent&) { return true; });
    backdrop.addTapListener([](const engine::TapEvent&) { return true; });
    return backdrop;
}

void closeOnNextTurn(engine::Runtime& runtime, const engine::Group& dialog, std::function<void()> then) {
    runtime.loop().post(dialog.lifetime().wrap([dialog, then = std::move(then)]() mutable {
        dialog.removeSelf();
        if (then) {
            then();
        }
    }));
}

} // namespace app::alertParts
