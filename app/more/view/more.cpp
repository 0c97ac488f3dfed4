/*
 * A menu scene that lists the rows of kMoreRows in a scroll view, with a top bar and a back button
 * to "level0". The content is built in the will phase of each showing, and the following phase
 * removes the scene shown before. A tap goes through open, which prepares the shared state before
 * moving on to the row's scene.
 */
#include "app/more/view/more.h"

#include "app/lib/view/btn.h"
#include "app/lib/view/btnSound.h"
#include "app/more/MoreRows.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <string>

namespace app {

namespace {

constexpr double kRowHeight = 60; // × s
constexpr double kLabelX = 18;

class MoreScene : public engine::Scene {
  public:
    explicit MoreScene(AppContext& context) : context_(context) {}

    void show(engine::ScenePhase phase) override {
        auto& scenes = context_.runtime.scenes();
        if (phase == engine::ScenePhase::will) {
            context_.state.previousPage = "level0";
            build();
        } else if (auto previous = scenes.previousName()) {
            scenes.removeScene(*previous);
        }
    }

  private:
    void build();
    void open(const more::MoreRow& row);

    AppContext& context_;
};

void MoreScene::build() {
    AppState& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group group = view();
    // build runs at every showing, so the old content is cleared first; otherwise a second list
    // would be stacked on the one before.
    group.removeChildren();
    const double s = context_.s();

    engine::ScrollViewOptions options;
    options.top = state.topBgY0 + state.topBgY;
    // What is left of 480 between the top bar's lower edge and the space kept free at the bottom.
    options.height = 480 - state.bottomHeight - options.top;
    const engine::ScrollView list = engine::newScrollView(context_.runtime, group, options);

    for (std::size_t index = 0; index < more::kMoreRows.size(); ++index) {
        const more::MoreRow& row = more::kMoreRows[index];
        // The first centre lies half a row down, so the rows meet without gaps: with s = 1 the
        // centres are at 30, 90 and 150.
        const double y = (30 + kRowHeight * static_cast<double>(index)) * s;
        engine::ButtonOptions button;
        button.id = "moreRow" + std::to_string(index + 1);
        button.x = 160;
        button.y = y;
        button.width = 320;
        button.height = kRowHeight * s;
        button.defaultFile = "images/level.png";
        button.overFile = "images/level1.png";
        // The rows fill the list's width, so a drag nearly always starts on a button and has to be
        // passed on for the list to scroll.
        button.handOverTo = list;
        // `row` refers into the constexpr kMoreRows, which lasts as long as the program, so the
        // reference stays valid after the loop. The scene itself must outlive its buttons.
        button.onRelease = [this, &row](const engine::ButtonEvent&) { open(row); };
        // Only the button is half transparent; the label is a separate object and keeps its full
        // strength.
        engine::newButton(context_.runtime, list.content(), button).setAlpha(0.5);

        engine::TextOptions label;
        label.text = std::string(row.label);
        label.x = kLabelX;
        label.y = y;
        label.fontSize = 16 * state.ipadScale;
        engine::Text text = display.newText(list.content(), label);
        text.setAnchor(0, 0.5);
        text.setFillColor(engine::Color::grey(0.1));
    }

    addTopBar(context_, "其它功能", 160, group);
    backBtn(
        context_, [this](const engine::ButtonEvent&) { context_.runtime.scenes().gotoScene("level0"); },
        group);
}

void MoreScene::open(const more::MoreRow& row) {
    // A row with 0 leaves the earlier choice in place. Otherwise the type is set before gotoScene,
    // so that the next scene finds it when it is built.
    if (row.selectType != 0)
        context_.state.selectType = row.selectType;
    if (row.sound)
        playBtnSound(context_);
    context_.runtime.scenes().gotoScene(std::string(row.scene));
}

} // namespace

std::unique_ptr<engine::Scene> makeMore(AppContext& context) {
    return std::make_unique<MoreScene>(context);
}

} // namespace app
