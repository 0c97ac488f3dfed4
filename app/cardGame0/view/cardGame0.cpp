/*
 * Shows a small menu of two buttons over a dim and leads on to the chosen scene. The menu is
 * rebuilt before each appearance, and the previous scene is removed once this one is on screen.
 * The way back is set on construction but read from the app state at the moment of the touch.
 */
#include "app/cardGame0/view/cardGame0.h"

#include "app/lib/view/menuBtn.h"
#include "app/lib/view/sceneSteps.h"
#include "app/lib/view/touchAreas.h"

namespace app {

namespace {

constexpr double kButtonWidth = 200;
constexpr double kButtonHeight = 50;
constexpr double kButtonGap = 70;

class CardGame0Scene : public engine::Scene {
  public:
    explicit CardGame0Scene(AppContext& context) : context_(context) {
        context_.state.previousPage = "UI_setting1";
    }

    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will)
            build();
        else
            printSceneAndRemovePrevious(context_);
    }

  private:
    void build() {
        const engine::Group group = view();
        group.removeChildren();
        auto& scenes = context_.runtime.scenes();
        addBackdrop(context_, group, {0, 0, 0, 0.5}, [this] {
            context_.runtime.scenes().gotoScene(context_.state.previousPage.value_or(""));
        });
        const double middle = context_.config.content.height / 2;
        const double x = context_.config.content.centreX;
        // The gap runs from centre to centre: the buttons sit 35 above and below the middle, which
        // leaves 20 between their 50-high faces.
        menuBtn(
            context_, "熱量計算", x, middle - kButtonGap / 2, kButtonWidth, kButtonHeight,
            [&scenes] { scenes.gotoScene("calorie"); }, group);
        menuBtn(
            context_, "小遊戲", x, middle + kButtonGap / 2, kButtonWidth, kButtonHeight,
            [&scenes] { scenes.gotoScene("cardGame"); }, group);
    }

    AppContext& context_;
};

} // namespace

std::unique_ptr<engine::Scene> makeCardGame0(AppContext& context) {
    return std::make_unique<CardGame0Scene>(context);
}

} // namespace app
