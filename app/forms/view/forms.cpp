/*
 * Shows the edition's feedback form in a web view under the title bar, with a wide button that
 * returns to the settings. The constructor sets previousPage; show() then builds the page in the
 * will phase and removes the previous scene in the later one. build() clears the view first, so a
 * second showing does not stack another page and button on the old ones.
 */
#include "app/forms/view/forms.h"

#include "app/lib/view/btn.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <string>

namespace app {

namespace {

constexpr std::string_view kTitle = "意見回饋";
constexpr std::string_view kBack = "返 回";
constexpr std::string_view kSettings = "setting";

constexpr double kBackHeight = 30; // times s, plus 2
constexpr double kBackLabelSize = 18;
constexpr double kPressedShade = 0.8;

class FormsScene : public engine::Scene {
  public:
    explicit FormsScene(AppContext& context) : context_(context) {
        context_.state.previousPage = std::string(kSettings);
    }

    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will) {
            build();
            return;
        }
        auto& scenes = context_.runtime.scenes();
        if (auto previous = scenes.previousName())
            scenes.removeScene(*previous);
    }

  private:
    void build();
    void addBackButton();

    AppContext& context_;
};

void FormsScene::build() {
    const engine::Group group = view();
    group.removeChildren();
    const AppState& state = context_.state;

    addTopBar(context_, kTitle, 160, group);
    // The page belongs to the scene, not to an overlay: it goes with the view, and the back
    // key leaves at once.
    const double top = state.topBgY0 + state.topBgY;
    // The web view is placed by its centre and reaches from the bar's lower edge down to 480: with
    // top at 60 the centre is 270 and the height 420.
    engine::WebView page = context_.runtime.native().newWebView(group, 160, (top + 480) / 2, 320, 480 - top);
    page.setId("feedbackForm");
    page.request(state.editionRecord.input_forms);
    addBackButton();
}

void FormsScene::addBackButton() {
    const AppState& state = context_.state;
    const engine::Color theme = themeColor(state);
    const double height = kBackHeight * context_.s() + 2;
    engine::ButtonOptions back;
    back.id = "formsBack";
    back.x = 160;
    // y is the button's centre, so adding half the height puts its upper edge at topBgY0. With s
    // at 1 the height is 32 and y is topBgY0 + 16.
    back.y = state.topBgY0 + height / 2;
    back.width = 320;
    back.height = height;
    back.shape = engine::ButtonShape::rect;
    back.fillColor = theme;
    back.fillColorOver = {theme.r * kPressedShade, theme.g * kPressedShade, theme.b * kPressedShade, 1};
    back.label = std::string(kBack);
    back.fontSize = kBackLabelSize;
    back.labelColor = engine::Color::grey(1);
    back.labelColorOver = engine::Color::grey(1);
    back.onRelease = [this](const engine::ButtonEvent&) {
        context_.runtime.scenes().gotoScene(std::string(kSettings));
    };
    engine::newButton(context_.runtime, view(), back);
}

} // namespace

std::unique_ptr<engine::Scene> makeForms(AppContext& context) {
    return std::make_unique<FormsScene>(context);
}

} // namespace app
