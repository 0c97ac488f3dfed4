/*
 * Shows the dictionaries as rows of a scrolling list, with one shared tick that moves to the
 * chosen row. addRow records each row's centre in rowY_ and moveTick reads it back, so the rows
 * must be built before the tick is placed. A released row stores its service number and moves the
 * tick at once, without rebuilding the list. The automatic input switch sits below the rows and
 * keeps its current state in the visibility of its own tick.
 */
#include "app/selectDic/view/selectDic.h"

#include "app/StoredKeys.h"
#include "app/lib/dictionaryLookUp.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/libWebView.h"
#include "app/selectDic/DictionaryChoice.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <array>
#include <cmath>
#include <string>

namespace app {

namespace {

constexpr std::string_view kTitle = "切換字典";
constexpr std::string_view kPreview = "預 覽";
constexpr std::string_view kAutoInputText = "加入自訂單字時，自動輸入音標及註釋。\n(部分單字不支援)";

constexpr double kRowHeight = 60; // times s
constexpr double kLabelX = 15;
constexpr double kLabelSize = 16;
constexpr double kPreviewX = 240;
constexpr double kTickX = 294;
constexpr double kAutoInputX = 20;
constexpr double kAutoInputWidth = 260;
constexpr double kCheckBoxX = 296;
constexpr double kCheckBoxSize = 24;

class SelectDicScene : public engine::Scene {
  public:
    explicit SelectDicScene(AppContext& context) : context_(context) {
        context_.state.previousPage = "dicOnline";
    }

    // Builds before the scene appears. Once it has appeared, the scene it replaced is removed, if
    // there was one.
    void show(engine::ScenePhase phase) override {
        auto& scenes = context_.runtime.scenes();
        if (phase == engine::ScenePhase::will) {
            build();
            return;
        }
        context_.runtime.print("Scene : selectDic");
        if (auto previous = scenes.previousName())
            scenes.removeScene(*previous);
    }

  private:
    void build();
    void addRow(int service);
    void addPreviewButton(int service, double y);
    void addAutoInput(double y);
    void moveTick(std::optional<int> service);

    AppContext& context_;
    engine::ScrollView list_;
    // Row centres within the list's content, with service 1 at index 0.
    std::array<double, kDictionaryCount> rowY_{};
    engine::DisplayObject tick_;
};

void SelectDicScene::build() {
    const engine::Group group = view();
    // build runs at each showing, so what an earlier one left in the view is cleared first instead
    // of being stacked under the new objects.
    group.removeChildren();
    const AppState& state = context_.state;
    const double s = context_.s();

    engine::ScrollViewOptions listOptions;
    listOptions.top = state.topBgY0 + state.topBgY;
    // The list spans from the title bar to the bottom area: with a top of 60 and a bottomHeight of
    // 50, it is 370 high.
    listOptions.height = 480 - state.bottomHeight - listOptions.top;
    list_ = engine::newScrollView(context_.runtime, group, listOptions);
    for (int service = 1; service <= static_cast<int>(kDictionaryCount); ++service)
        addRow(service);

    // Added after the rows so that it lies over them, and before moveTick, which needs it.
    tick_ = context_.runtime.display().newImage(list_.content(), "images/tick.png", 21.56, 18.48 * s);
    tick_.setId("dictionaryTick");
    moveTick(selectDic::tickedRow(context_.keys));

    addTopBar(context_, kTitle, 160, group);
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) {
            auto& scenes = context_.runtime.scenes();
            if (auto previous = scenes.previousName())
                scenes.gotoScene(*previous);
        },
        group);

    // One row height below the last row's lower edge: with five rows and s = 1, the rows end at
    // 300 and this block is centred at 360.
    addAutoInput(kDictionaryCount * kRowHeight * s + kRowHeight * s);
}

void SelectDicScene::addRow(int service) {
    const AppState& state = context_.state;
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const double height = kRowHeight * s;
    // Services count from 1, so half a row is taken off to reach the centre. With s = 1, service 3
    // spans 120 to 180 and is centred at 150.
    const double y = (service - 0.5) * height;
    rowY_[static_cast<std::size_t>(service - 1)] = y;
    // The ink mirrors the background's brightness: a mainBgColor of 0.95 gives a nearly black
    // 0.05, one of 0 gives white.
    const engine::Color ink = engine::Color::grey(std::abs(1 - state.mainBgColor));

    engine::ButtonOptions row;
    row.id = "dictionaryRow" + std::to_string(service);
    row.x = 160;
    row.y = y;
    row.width = 320;
    row.height = height;
    row.defaultFile = "images/no.png";
    row.overFile = "images/no1.png";
    // The button covers the whole row, so it is given the list to hand a touch over to; otherwise
    // the rows would leave little room to scroll from.
    row.handOverTo = list_;
    // service is captured by value because the loop variable in build is gone by the time the row
    // is released.
    row.onRelease = [this, service](const engine::ButtonEvent&) {
        context_.keys.writeKey(keys::kSelectDic, service);
        moveTick(service);
    };
    engine::newButton(context_.runtime, list_.content(), row);

    engine::TextOptions label;
    label.text = std::string(kDictionaryLabels[static_cast<std::size_t>(service - 1)]);
    label.fontSize = kLabelSize;
    engine::Text text = display.newText(list_.content(), label);
    text.setAnchor(0, 0.5);
    text.setPosition(kLabelX, y);
    text.setFillColor(ink);

    engine::Line line = display.newLine(list_.content(), 0, service * height, 320, service * height);
    line.setStrokeColor(engine::Color{ink.r, ink.g, ink.b, 0.2});
    line.setStrokeWidth(1);

    // Comes after the full-width row button, which it overlaps, so that it lies on top and has its
    // own release action.
    addPreviewButton(service, y);
}

void SelectDicScene::addPreviewButton(int service, double y) {
    const AppState& state = context_.state;
    // The square root lightens a channel between 0 and 1: 0.25 becomes 0.5, while 0 and 1 stay as
    // they are. The pressed colour below halves the result again, to 0.25.
    const engine::Color light{std::sqrt(state.rgb1), std::sqrt(state.rgb2), std::sqrt(state.rgb3), 1};
    engine::ButtonOptions preview;
    preview.id = "preview" + std::to_string(service);
    preview.x = kPreviewX;
    preview.y = y;
    preview.width = 46;
    preview.height = 24 * context_.s();
    preview.shape = engine::ButtonShape::roundedRect;
    preview.cornerRadius = 5;
    preview.fillColor = light;
    preview.fillColorOver = {light.r * 0.5, light.g * 0.5, light.b * 0.5, 0.6};
    preview.label = std::string(kPreview);
    preview.font = std::string(engine::kSystemFontBold);
    preview.fontSize = 12.5;
    preview.labelColor = engine::Color::grey(1);
    preview.labelColorOver = engine::Color::grey(1);
    preview.handOverTo = list_;
    // Previewing leaves the stored choice and the tick alone. The address is worked out on
    // release, so it follows the page language set at that moment, and nothing opens when there is
    // no address.
    preview.onRelease = [this, service](const engine::ButtonEvent&) {
        if (auto address = selectDic::previewAddress(context_.keys, context_.config.addresses, service))
            libWebView::show(context_, *address);
    };
    engine::newButton(context_.runtime, list_.content(), preview);
}

void SelectDicScene::addAutoInput(double y) {
    const AppState& state = context_.state;
    auto& display = context_.runtime.display();
    engine::TextOptions options;
    options.text = std::string(kAutoInputText);
    options.fontSize = 11;
    options.width = kAutoInputWidth;
    engine::Text text = display.newText(list_.content(), options);
    text.setAnchor(0, 0.5);
    text.setPosition(kAutoInputX, y);
    text.setFillColor(engine::Color::grey(std::abs(1 - state.mainBgColor)));

    // Created before the button because the button's handler captures it; it is inserted again
    // further down to bring it above the button.
    engine::DisplayObject tick =
        display.newImage(list_.content(), "image/tick2.png", kCheckBoxSize, kCheckBoxSize * context_.s());
    engine::ButtonOptions box;
    box.id = "autoInputMyWords";
    box.x = kCheckBoxX;
    box.y = y;
    box.width = kCheckBoxSize;
    box.height = kCheckBoxSize * context_.s();
    box.defaultFile = "image/checkBox2.png";
    // Acts on the start of a touch and ignores later phases, so one press flips the switch once.
    box.onEvent = [this, tick](const engine::ButtonEvent& event) {
        if (event.phase != engine::TouchPhase::began)
            return;
        // The tick's visibility is the current state; its opposite is shown and stored together,
        // which keeps screen and key in step.
        const bool on = !tick.isVisible();
        tick.setVisible(on);
        selectDic::setAutoInput(context_.keys, on);
    };
    engine::newButton(context_.runtime, list_.content(), box);

    // Over the frame, tinted with the theme colour's fourth root.
    list_.content().insert(tick);
    tick.setId("autoInputTick");
    tick.setPosition(kCheckBoxX, y);
    // The fourth root lightens more strongly than the square root on the preview buttons: 0.0625
    // becomes 0.5 here and 0.25 there.
    tick.setFillColor(std::pow(state.rgb1, 0.25), std::pow(state.rgb2, 0.25), std::pow(state.rgb3, 0.25));
    tick.setAlpha(0.8);
    tick.setVisible(selectDic::autoInputOn(context_.keys));
}

// Without a service the tick is hidden and keeps its old place. A given service must lie between 1
// and kDictionaryCount, since it indexes rowY_ unchecked.
void SelectDicScene::moveTick(std::optional<int> service) {
    tick_.setVisible(service.has_value());
    if (service)
        tick_.setPosition(kTickX, rowY_[static_cast<std::size_t>(*service - 1)]);
}

} // namespace

std::unique_ptr<engine::Scene> makeSelectDic(AppContext& context) {
    return std::make_unique<SelectDicScene>(context);
}

} // namespace app
