#include "app/quiz/view/QuizScene.h"

namespace app {

// The picture full screen in the quiz's one overlay, over a "返 回" bar.
void QuizScene::openImageView(const std::string& file) {
    const AppState& state = context_.state;
    const engine::Group group = newFormGroup();
    const double bottom = 480 - 50 - state.bottomHeight;
    auto web = context_.runtime.native().newWebView(group, 160, (state.topBgY0 + bottom) / 2, 320,
                                                    bottom - state.topBgY0);
    web.requestResource(file);
    addFormBackButton(group, 480 - 25 - state.bottomHeight + 1, 52);
}

} // namespace app
