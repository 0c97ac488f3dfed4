/*
 * Builds the popups of the paper list and hands every choice back through the caller's Actions,
 * without reading or changing a mark. Each popup is put together from back to front: a group on
 * the parent, a backdrop that closes it, a panel that keeps touches from that backdrop, then the
 * header, texts and buttons. That order matters, since later objects lie over earlier ones. The
 * layout is centred on x = 160 and kCentreY, and vertical distances mostly grow with context.s()
 * while widths stay fixed.
 */
#include "app/level1/view/markPopups.h"

#include "app/lib/FitText.h"
#include "app/lib/view/alertParts.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <cmath>

namespace app::markPopups {

namespace {

// Both popups are laid out around this height, and starResetY derives from it too, so changing it
// also moves the delete button that the user bank menu places there.
constexpr double kCentreY = 200;
constexpr double kPanelWidth = 296;
constexpr double kStarPopupWidth = 310;
const engine::Color kDarkPanelTint = engine::Color::bytes(29, 39, 52);
const engine::Color kDarkChoiceFill = engine::Color::bytes(63, 75, 91);

// Alpha is kept and the result is not clamped, so a factor above 1 suits dark colours only: the 91
// in kDarkChoiceFill times 1.3 gives about 118 of 255.
engine::Color times(engine::Color colour, double factor) {
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

engine::Color barColour(const AppState& state) {
    return isDark(state) ? kDarkBarColor : themeColor(state);
}

// The grey is the opposite of the background: a mainBgColor of 1 gives 0, black text on white, and
// 0 gives 1, white text on black.
engine::Color textColour(const AppState& state, double alpha) {
    return engine::Color::grey(std::abs(1 - state.mainBgColor), alpha);
}

// Returning true marks the event as handled, so it goes no further to the backdrop behind the
// object. Touches and taps are separate events, hence the two listeners.
void takeEveryTouch(const engine::DisplayObject& object) {
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
    object.addTapListener([](const engine::TapEvent&) { return true; });
}

// The backdrop that closes the popup when a touch on it ends.
void addClosingBackdrop(AppContext& context, const engine::Group& popup, double alpha,
                        std::function<void()> closed) {
    engine::Runtime& runtime = context.runtime;
    // The callback runs long after this function has returned, so it keeps its own popup handle
    // and `closed`; the runtime is held by reference and must outlive the popup.
    alertParts::addBackdrop(runtime, popup, alpha, [&runtime, popup, closed = std::move(closed)]() {
        alertParts::closeOnNextTurn(runtime, popup, closed);
    });
}

// The flipped header strip with the popup's title.
void addHeader(AppContext& context, const engine::Group& popup, std::string_view title, double width,
               double y) {
    const auto& state = context.state;
    auto& display = context.runtime.display();
    engine::DisplayObject strip = display.newImage(popup, "images/alertBottom.png", width, 40 * context.s());
    strip.setPosition(160, y);
    strip.setYScale(-1);
    strip.setFillColor(barColour(state));

    engine::TextOptions options;
    options.text = std::string(title);
    options.x = 160;
    options.y = y;
    options.fontSize = state.rowLabelSize * 1.05;
    display.newText(popup, options).setFillColor(1, 1, 1);
}

// The text is returned so that callers can adjust it afterwards: the star choices change its
// anchor, the count popup its font size.
engine::Text addText(AppContext& context, const engine::Group& popup, std::string text, double x, double y,
                     double fontSize, engine::Color colour) {
    engine::TextOptions options;
    options.text = std::move(text);
    options.x = x;
    options.y = y;
    options.fontSize = fontSize;
    engine::Text shown = context.runtime.display().newText(popup, options);
    shown.setFillColor(colour);
    return shown;
}

} // namespace

// With s = 1 this is 370. The help box of the star popup ends at 328 and the button is 32 high,
// from 354 to 386, so the two stay clear of each other.
double starResetY(const AppContext& context) {
    return kCentreY + 170 * context.s();
}

void addRoundButton(AppContext& context, const engine::Group& popup, std::string_view label, double y,
                    std::function<void()> onRelease) {
    const double s = context.s();
    const engine::Color fill = barColour(context.state);
    engine::ButtonOptions options;
    options.x = 160;
    options.y = y;
    options.width = 100;
    options.height = 32 * s;
    options.shape = engine::ButtonShape::roundedRect;
    // Half the height, which turns both ends of the button into half circles at every scale.
    options.cornerRadius = 16 * s;
    options.fillColor = fill;
    options.fillColorOver = {fill.r, fill.g, fill.b, fill.a / 2};
    options.label = std::string(label);
    options.fontSize = 13;
    options.labelColor = options.labelColorOver = engine::Color::grey(1);
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) {
        // Calling an empty std::function would throw, so a button without an action simply does
        // nothing.
        if (onRelease)
            onRelease();
    };
    engine::newButton(context.runtime, popup, options);
}

namespace {

// Holds what differs between the hearts and the notes popup, so that openCountPopup needs no case
// of its own. The views point at string literals, which live as long as the program.
struct CountPopupLook {
    std::string_view title;
    double shrinkStep;
    int shrinkSteps;
    QuizFilter filter;
    std::string_view resetLabel;
};

// Whatever is not hearts gets the notes look, so a further CountKind would need its own case here.
// The shrink limits multiply to the same 10 for both, 1 × 10 and 0.5 × 20, with finer steps for
// the notes.
CountPopupLook lookOf(CountKind kind) {
    if (kind == CountKind::hearts)
        return {"測驗加入愛心的題目", 1, 10, QuizFilter::hearts, "重置愛心數量"};
    return {"測驗加入筆記的題目", 0.5, 20, QuizFilter::notes, "重置筆記數量"};
}

// Five grey stars at the left of a choice, the first `gold` of them covered by gold ones.
void addStarRow(AppContext& context, const engine::Group& popup, double y, int gold) {
    auto& display = context.runtime.display();
    const double size = 12.15;
    // The centres are 15, 30, 45, 60 and 75, which ends the row near 81, left of the label at 99.
    // All grey stars come first so that the gold ones cover them; `gold` must not exceed 5, or
    // stars would run into the label.
    for (int i = 0; i < 5; ++i) {
        engine::DisplayObject grey = display.newImage(popup, "images/star2.png", size, size * context.s());
        grey.setPosition(15 + 15 * i, y);
        if (isDark(context.state))
            grey.setFillColor(kDarkBarColor);
    }
    for (int i = 0; i < gold; ++i)
        display.newImage(popup, "images/star1.png", size, size * context.s()).setPosition(15 + 15 * i, y);
}

// A limit of 0 needs wording without a range; a limit of 2 reads "測驗 0 ~ 2 顆星星的題目".
std::string choiceLabel(int limit) {
    if (limit == 0)
        return "測驗 0 顆星星的題目";
    return "測驗 0 ~ " + std::to_string(limit) + " 顆星星的題目";
}

void addStarChoice(AppContext& context, const engine::Group& popup, const StarChoice& choice, double y,
                   const std::function<void(QuizFilter)>& start) {
    const auto& state = context.state;
    const bool dark = isDark(state);
    const double s = context.s();
    const double height = 40 * s;

    engine::ButtonOptions options;
    options.id = "starChoice" + std::to_string(choice.limit);
    options.x = 160;
    options.y = y;
    options.width = kStarPopupWidth;
    options.height = height;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = dark ? kDarkChoiceFill : engine::Color::grey(1);
    options.fillColorOver = dark ? times(kDarkChoiceFill, 1.3) : engine::Color::grey(0.9);
    // The filter and `start` are copied because `choice` is only a reference into the caller's
    // array. `start` is called without a check, so Actions must carry one.
    options.onRelease = [start, filter = choice.filter](const engine::ButtonEvent&) { start(filter); };
    engine::Button button = engine::newButton(context.runtime, popup, options);
    // An empty choice keeps its place in the list but cannot be pressed, so no quiz is started
    // without questions.
    button.setEnabled(choice.count > 0);

    // Half a unit above the lower edge keeps the line inside its own row: with y = 200 and s = 1
    // it covers 219 to 220, and the next choice, drawn later from 220 on, does not hide it.
    engine::Line separator =
        context.runtime.display().newLine(popup, 160 - kStarPopupWidth / 2, y + height / 2 - 0.5,
                                          160 + kStarPopupWidth / 2, y + height / 2 - 0.5);
    separator.setStrokeColor(dark ? kDarkBarColor : engine::Color::grey(0.91));
    separator.setStrokeWidth(1);

    addStarRow(context, popup, y, choice.limit);
    // A choice with nothing to play is shown faded.
    const double alpha = choice.count > 0 ? 0.65 : 0.3;
    addText(context, popup, choiceLabel(choice.limit), 99, y, state.rowLabelSize * 0.81,
            textColour(state, alpha))
        .setAnchorX(0);
    // Anchored at its right end, 305, so that longer counts grow to the left.
    addText(context, popup, std::to_string(choice.count) + "題", 160 + kStarPopupWidth / 2 - 10, y,
            state.rowLabelSize * 0.8, textColour(state, alpha))
        .setAnchorX(1);
}

} // namespace

engine::Group openCountPopup(AppContext& context, const engine::Group& parent, CountKind kind, int count,
                             Actions actions) {
    engine::Runtime& runtime = context.runtime;
    const auto& state = context.state;
    const double s = context.s();
    const CountPopupLook look = lookOf(kind);
    engine::Group popup = runtime.display().newGroup(parent);
    addClosingBackdrop(context, popup, 0.7, actions.closed);

    const double panelHeight = 139.5 * s;
    engine::DisplayObject panel =
        runtime.display().newImage(popup, "lib/alert/alertRect.png", kPanelWidth, panelHeight);
    panel.setPosition(160, kCentreY);
    if (isDark(state))
        panel.setFillColor(kDarkPanelTint);
    takeEveryTouch(panel);
    // With s = 1 the panel reaches from 130.25 to 269.75 and the header's centre is 150.25, so the
    // 40 high strip sits flush with the panel's top.
    addHeader(context, popup, look.title, kPanelWidth, kCentreY - panelHeight / 2 + 20 * s);

    engine::Text countLine = addText(context, popup, "共 " + std::to_string(count) + " 題", 160,
                                     kCentreY - 14 * s, 15, textColour(state, 0.6));
    // The test has to set each size on the real text before it can measure it; more than 40 high
    // counts as too large. The size finally chosen is then applied to the text.
    countLine.setFontSize(
        shrinkFontSize(countLine.fontSize(), look.shrinkStep, look.shrinkSteps, [&](double size) {
            countLine.setFontSize(size);
            return countLine.height() > 40;
        }));
    addText(context, popup, "是否要進行測驗?", 160, kCentreY + 8 * s, 15, textColour(state, 0.6));

    const engine::Color pill = isDark(state) ? times(kDarkBarColor, 1.2) : themeColor(state);
    const double pillY = kCentreY + panelHeight / 2 - 25 * s;
    alertParts::addPillButton(runtime, popup, "NO", 160 - 87.5, pillY, s, pill, actions.closed);
    alertParts::addPillButton(runtime, popup, "YES", 160 + 87.5, pillY, s, pill,
                              [start = actions.start, filter = look.filter]() { start(filter); });

    // Lies below the panel, directly over the backdrop: its centre is 30 × s under the panel's
    // edge, which leaves a gap of 14 × s above the button.
    addRoundButton(context, popup, look.resetLabel, kCentreY + panelHeight / 2 + 30 * s, actions.reset);
    return popup;
}

engine::Group openStarPopup(AppContext& context, const engine::Group& parent,
                            const std::array<StarChoice, 3>& choices, bool hasStars, Actions actions,
                            std::optional<ExtraButton> extra) {
    engine::Runtime& runtime = context.runtime;
    auto& display = runtime.display();
    const auto& state = context.state;
    const double s = context.s();
    engine::Group popup = display.newGroup(parent);
    addClosingBackdrop(context, popup, 0.78, actions.closed);

    // The choices and the help are one panel: a touch between them, or on a disabled choice, does
    // not close the popup.
    const double top = kCentreY - 100 * s;
    const double bottom = kCentreY + 128 * s;
    engine::DisplayObject panel =
        display.newRect(popup, 160, (top + bottom) / 2, kStarPopupWidth, bottom - top);
    panel.setFillColor(1, 1, 1, 0);
    // The rectangle is fully transparent and exists only to catch touches, so it must count as a
    // touch target although nothing of it is seen.
    panel.setHitTestable(true);
    takeEveryTouch(panel);

    addHeader(context, popup, "依照星星數量測驗", kStarPopupWidth, kCentreY - 80 * s);
    // The index becomes a double before 1 is subtracted, since an unsigned 0 − 1 would wrap to a
    // huge number. With s = 1 the rows are centred at 160, 200 and 240.
    for (std::size_t i = 0; i < choices.size(); ++i)
        addStarChoice(context, popup, choices[i], kCentreY + (static_cast<double>(i) - 1) * 40 * s,
                      actions.start);

    const double helpY = kCentreY + 96 * s;
    engine::DisplayObject help = display.newRoundedRect(popup, 160, helpY, kStarPopupWidth, 64 * s, 8);
    help.setFillColor(isDark(state) ? kDarkBarColor : engine::Color::grey(1));
    const double helpSize = state.rowLabelSize * 0.6;
    addText(context, popup, "星星數量代表對題目的熟悉度，可以讓您針對不熟的題目多做練習", 160, helpY - 10 * s,
            helpSize, textColour(state, 0.82));
    addText(context, popup, "每題答對一次就會增加一顆星星(最高5顆)，答錯則會歸零。", 160, helpY + 10 * s,
            helpSize, textColour(state, 0.82));

    const double resetY = starResetY(context);
    // Without stars this place stays empty; the extra button does not move up but keeps its
    // position 35 below.
    if (hasStars)
        addRoundButton(context, popup, "重置星星數量", resetY, actions.reset);
    if (extra)
        addRoundButton(context, popup, extra->label, resetY + 35, std::move(extra->onRelease));
    return popup;
}

} // namespace app::markPopups
