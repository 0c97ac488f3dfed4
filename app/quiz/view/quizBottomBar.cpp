/*
 * Builds the three buttons at the bottom of the quiz and dims the outer two at the ends of the
 * question list. addBottomBar keeps those two in the scene, and updateNavButtons then changes
 * their alpha and nothing else, so the bar has to be built first.
 */
#include "app/quiz/view/QuizScene.h"
#include "app/view/Theme.h"

namespace app {

namespace {

const engine::Color kDarkSideColor{40.7 / 255, 58.3 / 255, 85.8 / 255, 1};

engine::Color withAlpha(engine::Color color, double alpha) {
    color.a = alpha;
    return color;
}

} // namespace

void QuizScene::addBottomBar() {
    const AppState& state = context_.state;
    const double y = 480 - state.bottomHeight - barHeight_ + 17 * s_;
    const bool dark = isDark();
    const engine::Color side = dark ? kDarkSideColor : themeColor(state, 0.85);
    const engine::Color middle = dark ? engine::Color::grey(0.2) : engine::Color::bytes(219, 219, 219);
    const engine::Color middleLabel = engine::Color::grey(dark ? 0.75 : 0.5);

    auto add = [&](int i, const char* text, engine::Color fill, engine::Color labelColor,
                   std::function<void()> act) {
        // Centres the buttons in thirds of a 320 unit width: about 53.3, 160 and 266.7 for i = 1,
        // 2 and 3.
        const double x = 160 + (i - 2) * 320.0 / 3;
        // Drawn at three times the size and scaled down, so that the round ends stay smooth.
        engine::ButtonOptions options;
        options.x = x;
        options.y = y;
        options.width = 93.8 * 3;
        options.height = 36 * s_ * 3;
        options.shape = engine::ButtonShape::roundedRect;
        // Half the height, already tripled above, makes the ends full half circles.
        options.cornerRadius = options.height / 2;
        options.fillColor = fill;
        options.fillColorOver = withAlpha(fill, 0.5);
        // The handler takes over act, since the parameter itself is gone once this call returns.
        options.onRelease = [act = std::move(act)](const engine::ButtonEvent&) { act(); };
        auto button = engine::newButton(context_.runtime, view(), options);
        // Brings the width from 281.4 back to 93.8; the label is created apart from the button and
        // needs no scaling.
        button.setScale(1.0 / 3, 1.0 / 3);
        engine::TextOptions label;
        label.text = text;
        label.font = std::string(engine::kSystemFontBold);
        label.fontSize = 15;
        label.align = engine::TextAlign::center;
        label.x = x;
        label.y = y;
        auto shown = display().newText(view(), label);
        shown.setFillColor(labelColor);
        return NavButton{button, shown};
    };
    previousButton_ = add(1, "上一題", side, engine::Color{1, 1, 1, 1}, [this] { previousQuestion(); });
    add(2, "結束測驗", middle, middleLabel, [this] {
        // A tap does nothing while an overlay is shown; otherwise the scene change waits in the
        // callback given to askToEnd.
        if (!overlayOnScreen()) {
            askToEnd([this] { context_.runtime.scenes().gotoScene("gameover"); });
        }
    });
    nextButton_ = add(3, "下一題", side, engine::Color{1, 1, 1, 1}, [this] { nextQuestion(); });
}

void QuizScene::updateNavButtons() {
    const bool dark = isDark();
    auto dim = [dark](NavButton& nav, bool dimmed) {
        if (dimmed) {
            nav.button.setAlpha(dark ? 0.2 : 0.4);
            nav.label.setAlpha(dark ? 0.35 : 0.85);
        } else {
            nav.button.setAlpha(dark ? 0.7 : 1);
            nav.label.setAlpha(1);
        }
    };
    // In a quiz of one question, position 1 is both first and last, so both buttons are dimmed.
    dim(previousButton_, position_ == 1);
    dim(nextButton_, position_ == count());
}

} // namespace app
