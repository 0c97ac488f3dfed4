#include "app/quiz/view/QuizScene.h"
#include "app/view/Theme.h"

namespace app {

// The picture full screen in the quiz's one overlay, over a "返 回" bar.
void QuizScene::openImageView(const std::string& file) {
    AppState& state = context_.state;
    if (context_.viewState.formGroup) {
        context_.viewState.formGroup.removeSelf();
    }
    context_.viewState.formGroup = display().newGroup(view());
    const double bottom = 480 - 50 - state.bottomHeight;
    auto web = context_.runtime.native().newWebView(
        context_.viewState.formGroup, 160, (state.topBgY0 + bottom) / 2, 320, bottom - state.topBgY0);
    web.requestResource(file);

    engine::ButtonOptions back;
    back.x = 160;
    back.y = 480 - 25 - state.bottomHeight + 1;
    back.width = 320;
    back.height = 52;
    back.shape = engine::ButtonShape::rect;
    back.fillColor = themeColor(state);
    back.fillColorOver = engine::Color{state.rgb1 * 0.8, state.rgb2 * 0.8, state.rgb3 * 0.8, 1};
    back.label = "返 回";
    back.fontSize = 18;
    back.labelColor = engine::Color{1, 1, 1, 1};
    back.labelColorOver = engine::Color{1, 1, 1, 1};
    back.onRelease = [this](const engine::ButtonEvent&) {
        context_.viewState.formGroup.removeSelf();
        context_.viewState.formGroup = {};
    };
    engine::newButton(context_.runtime, context_.viewState.formGroup, back);
}

} // namespace app
