/*
 * Builds a scene in which two buttons share one year wheel. In the will phase build() empties the
 * view, lays it out and fills entries_. A release runs choose(), which stores the pressed index in
 * current_ and opens the wheel together with a cover; a touch on the cover runs closePicker(),
 * which copies the wheel's value into labels_[current_]. The wheel handle sits in the shared
 * viewState while the cover belongs to the scene, so closing has to clear both.
 */
#include "app/rangeSelect/view/rangeSelect.h"

#include "app/lib/view/btn.h"
#include "app/rangeSelect/RangeRows.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PickerWheel.h"

#include <array>
#include <string>
#include <vector>

namespace app {

namespace {

constexpr double kWordSize = 16;
constexpr engine::Color kWordColor = {0.15, 0.15, 0.15, 1};
constexpr double kWordX = 160;
constexpr double kToY = 145;
constexpr double kButtonX = 165;
// Centred on kToY, 40 units to each side: 145 - 40 = 105 and 145 + 40 = 185.
constexpr std::array<double, 2> kButtonY = {105, 185};
constexpr double kButtonWidth = 220;
constexpr double kButtonHeight = 60;
constexpr double kCurrentAlpha = 1;
constexpr double kOtherAlpha = 0.6;
constexpr double kWheelHeight = 160;
// Shown on the buttons until a year is picked.
constexpr std::string_view kNoYear = "請選擇年份";
constexpr std::string_view kNoPapers = "這個題庫沒有可選擇的年份";

class RangeSelectScene : public engine::Scene {
  public:
    explicit RangeSelectScene(AppContext& context) : context_(context) {
        // Set before build() runs but read only when the back button fires, so a later change of
        // this state changes where back leads.
        context_.state.previousPage = "level0";
    }

    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will) {
            build();
        } else if (auto previous = context_.runtime.scenes().previousName()) {
            // The scene that was left is removed only once the will phase is over, and only if the
            // manager names one.
            context_.runtime.scenes().removeScene(*previous);
        }
    }

  private:
    void build();
    engine::Text addWord(std::string_view text, double y) const;
    void addYearButton(std::size_t index);
    void choose(std::size_t index);
    void openPicker();
    void closePicker();

    AppContext& context_;
    std::vector<std::string> entries_;
    // Button and label of one choice share an index, 0 for the upper and 1 for the lower; build()
    // fills neither array when there are no years.
    std::array<engine::Button, 2> buttons_;
    std::array<engine::Text, 2> labels_;
    std::size_t current_ = 0;
    engine::DisplayObject cover_;
};

void RangeSelectScene::build() {
    const engine::Group group = view();
    // Emptying the view first keeps a repeated will phase from stacking a second copy of the
    // widgets.
    group.removeChildren();
    const PaperList rows = rangeRows(context_.state.ccc, context_.state.select1);
    addTopBar(context_, rangeTitle(rows), 160, group);
    // Only the wheel gets the shortened rows; the title above uses them all. Row texts 112, 112,
    // 111 give two entries, "112年 (最新)" and "111年 (最舊)".
    entries_ = wheelEntries(withoutNeighbourRepeats(rows));
    // Must precede addYearButton(), which compares its index with current_: the upper button
    // starts at alpha 1, the lower at 0.6.
    current_ = 0;

    if (entries_.empty()) {
        addWord(kNoPapers, kToY);
    } else {
        addWord("至", kToY);
        addYearButton(0);
        addYearButton(1);
    }
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) {
            context_.runtime.scenes().gotoScene(context_.state.previousPage.value_or("level0"));
        },
        group);
}

engine::Text RangeSelectScene::addWord(std::string_view text, double y) const {
    engine::TextOptions options;
    options.text = std::string(text);
    options.x = kWordX;
    options.y = y;
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = kWordSize;
    options.align = engine::TextAlign::center;
    engine::Text word = context_.runtime.display().newText(view(), options);
    word.setFillColor(kWordColor);
    return word;
}

void RangeSelectScene::addYearButton(std::size_t index) {
    engine::ButtonOptions options;
    options.id = "yearButton" + std::to_string(index + 1);
    options.x = kButtonX;
    options.y = kButtonY[index];
    options.width = kButtonWidth;
    // Only the height follows the s() factor; the width and both positions stay fixed.
    options.height = kButtonHeight * context_.s();
    options.defaultFile = "image/no.png";
    options.overFile = "image/no1.png";
    options.onRelease = [this, index](const engine::ButtonEvent&) { choose(index); };
    buttons_[index] = engine::newButton(context_.runtime, view(), options);
    buttons_[index].setAlpha(index == current_ ? kCurrentAlpha : kOtherAlpha);
    labels_[index] = addWord(kNoYear, kButtonY[index]);
}

void RangeSelectScene::choose(std::size_t index) {
    // Dimming both buttons first means the earlier choice need not be known.
    for (engine::Button& button : buttons_) {
        button.setAlpha(kOtherAlpha);
    }
    buttons_[index].setAlpha(kCurrentAlpha);
    current_ = index;
    openPicker();
}

void RangeSelectScene::openPicker() {
    const ContentSettings& content = context_.config.content;
    cover_ = context_.runtime.display().newRect(view(), content.width / 2, content.height / 2, content.width,
                                                content.height);
    // Almost transparent, so the scene stays visible behind the open wheel.
    cover_.setAlpha(0.01);
    cover_.addTouchListener([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began) {
            closePicker();
        }
        // Returned for every phase, not just the one that closes the picker.
        return true;
    });

    engine::PickerWheelOptions wheel;
    wheel.x = content.centreX;
    // Puts the wheel at the bottom edge: at a content height of 480 it starts at 320, and the
    // remaining 160 units hold five rows of 32.
    wheel.top = content.height - kWheelHeight;
    wheel.width = content.width;
    wheel.labels = entries_;
    wheel.fontSize = 14;
    wheel.rowHeight = 32;
    wheel.align = engine::TextAlign::center;
    context_.viewState.pickerWheel = engine::newPickerWheel(context_.runtime, view(), wheel);
}

void RangeSelectScene::closePicker() {
    engine::PickerWheel& wheel = context_.viewState.pickerWheel;
    // The handle is shared through viewState, so the wheel may be unset or already removed; then
    // the label keeps its text.
    if (wheel && !wheel.isRemoved()) {
        // The value has to be read before the wheel is removed. It is written even if the wheel
        // was never turned.
        labels_[current_].setText(wheel.value());
        wheel.removeSelf();
    }
    // Clears the shared handle through the reference, so that viewState does not keep a removed
    // wheel.
    wheel = {};
    cover_.removeSelf();
}

} // namespace

std::unique_ptr<engine::Scene> makeRangeSelect(AppContext& context) {
    return std::make_unique<RangeSelectScene>(context);
}

} // namespace app
