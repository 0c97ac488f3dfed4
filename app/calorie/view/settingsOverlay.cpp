/*
 * Shows the settings over the day list: the number of days shown, the daily target, and a way to
 * the calculator page. Tapping a value opens an entry dialog through ask(), which limits the
 * number, stores it and refreshes the text on the spot. Each accepted entry sets changed_, and
 * close() reports that flag once to the owner, which decides whether to redraw. The calculator
 * page lives in the same group one screen to the right, so moving the group switches between the
 * two.
 */
#include "app/calorie/view/settingsOverlay.h"

#include "app/StoredKeys.h"
#include "app/calorie/DiaryNumbers.h"
#include "app/calorie/view/diaryLook.h"
#include "app/calorie/view/entryDialog.h"
#include "app/lib/view/touchAreas.h"

namespace app {

namespace {

constexpr double kPanelY = 190;
constexpr double kPanelWidth = 220;
constexpr double kPanelHeight = 170;
constexpr double kTapWidth = 80;
constexpr double kTapHeight = 30;

std::string countText(double count) {
    return diaryNumberText(count) + " 筆";
}

std::string targetText(double target) {
    return diaryNumberText(target) + " 大卡";
}

} // namespace

// Most handlers made here capture `this`, so the overlay must stay at one address and outlive its
// group's buttons.
SettingsOverlay::SettingsOverlay(AppContext& context, const engine::Group& parent, double target,
                                 double count, ClosedHandler onClosed)
    : context_(context), parent_(parent), group_(context.runtime.display().newGroup(parent)), target_(target),
      count_(count), onClosed_(std::move(onClosed)) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const double x = context_.config.content.centreX;
    const double panelY = kPanelY * s;
    addBackdrop(context_, group_, engine::Color::grey(0.07, 0.88), [this] { close(); });
    engine::DisplayObject panel =
        display.newRoundedRect(group_, x, panelY, kPanelWidth, kPanelHeight * s, 10);
    panel.setFillColor(kDiaryPanelColor);
    // The panel keeps its touches from the backdrop behind it; otherwise a tap beside a value
    // would close the overlay.
    swallowTouches(panel);

    const engine::Color gold = goldColor(context_.state);
    addDiaryText(context_, group_, "顯示的資料數量", x, panelY - 55 * s, 15, kDiaryTextColor);
    countText_ = addDiaryText(context_, group_, countText(count_), x, panelY - 28 * s, 17, gold);
    // The tap area sits on the value's text and passes the member itself to ask(), so the next
    // opening starts from the latest number.
    addTapArea(context_, group_, "showDataNum", x, panelY - 28 * s, kTapWidth, kTapHeight * s,
               kDiaryPanelColor, [this] {
                   ask("請輸入資料數量", countText_, count_, keys::kShowDataNum, clampShowDataNum, countText);
               });
    addDiaryText(context_, group_, "每日熱量目標", x, panelY + 22 * s, 15, kDiaryTextColor);
    targetText_ = addDiaryText(context_, group_, targetText(target_), x, panelY + 49 * s, 17, gold);
    addTapArea(
        context_, group_, "dailyKcal", x, panelY + 49 * s, kTapWidth, kTapHeight * s, kDiaryPanelColor,
        [this] { ask("請輸入熱量", targetText_, target_, keys::kDailyKcal, clampDailyKcal, targetText); });

    engine::ButtonOptions calculator;
    calculator.x = x;
    calculator.y = panelY + (kPanelHeight / 2 + 40) * s;
    calculator.width = kPanelWidth;
    calculator.height = 40 * s;
    calculator.shape = engine::ButtonShape::roundedRect;
    calculator.cornerRadius = 8;
    calculator.fillColor = gold;
    calculator.fillColorOver = engine::Color::grey(0.5);
    calculator.label = "每日消耗總熱量計算機";
    calculator.font = std::string(engine::kSystemFontBold);
    calculator.fontSize = 16;
    calculator.labelColor = engine::Color::grey(0.1);
    calculator.labelColorOver = engine::Color::grey(1);
    // The page lies one screen to the right; the whole overlay moves over to it at once.
    calculator.onRelease = [this](const engine::ButtonEvent&) {
        group_.setX(-context_.config.content.width);
    };
    engine::newButton(context_.runtime, group_, calculator);

    // Positions add up inside the group: with a content width of 320 the page sits at 320, and
    // moving the group to -320 brings it to 0 on screen. The page's callback moves the group back
    // to 0, which shows the settings again.
    tdee_ = std::make_unique<TdeePage>(context_, group_, context_.config.content.width,
                                       [this] { group_.setX(0); });
    tdee_->load();
}

// `shown` and `value` are references kept by the submit handler after this method returns, so they
// must be members of the overlay and not locals. `key` is kept as a view, so its text must last as
// well.
void SettingsOverlay::ask(std::string_view prompt, engine::Text& shown, double& value, std::string_view key,
                          double (*clamp)(double), std::string (*format)(double)) {
    EntryDialogOptions options;
    // The dialog's title is the current value as displayed, since its field starts empty.
    options.title = shown.text();
    options.prompt = std::string(prompt);
    options.inputType = engine::InputType::number;
    options.onSubmit = [this, &shown, &value, key, clamp, format](const std::string& text) {
        const std::optional<double> number = acceptedNumber(text);
        if (!number)
            return false;
        // The limited number is what gets stored and shown, not the typed one: a count of 200
        // becomes 100, and a target of 12000 becomes 10000. Refused text returns earlier and
        // leaves the value, the store and changed_ untouched.
        value = clamp(*number);
        context_.keys.writeKey(key, value);
        shown.setText(format(value));
        changed_ = true;
        return true;
    };
    // The dialog goes into parent_ after group_ was added there, so it lies above the whole
    // overlay and is not moved with it.
    entryDialog(context_, parent_, std::move(options));
}

void SettingsOverlay::close() {
    group_.removeSelf();
    context_.runtime.native().clearKeyboardFocus();
    // The handler is called last because it may reload the scene that owns this overlay; no member
    // should be used after it. changed_ is true after any accepted entry, even one equal to the
    // old value.
    if (onClosed_)
        onClosed_(changed_);
}

} // namespace app
