/*
 * Draws the settings list and carries out its taps. Each build composes the row labels for the
 * edition and tab, and rowAt turns a row's position into what the row is, both when it is drawn
 * and when its square control is tapped. A tap leads to another scene, opens a wheel, or writes
 * the key store and then either alters the objects kept in drawn_ or, for a tab or dark mode, runs
 * build again. The wheels write through callbacks, and the commitWheel_ they leave behind is run
 * when the scene is about to hide.
 */
#include "app/setting/view/setting.h"

#include "app/StoredKeys.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/pickerWheel.h"
#include "app/lib/view/saveProgress.h"
#include "app/lib/yearCount.h"
#include "app/setting/SettingOptions.h"
#include "app/setting/SettingRows.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <cmath>
#include <string>
#include <vector>

namespace app {

namespace {

using engine::Color;

static_assert(setting::kDarkMode.on == kDarkModeOn, "the dark-mode row writes what the theme reads");

constexpr std::string_view kHomeScene = "level0";
constexpr double kLabelLeft = 30;
constexpr double kControlX = 278;
constexpr double kControlSize = 35; // wide; × s high
constexpr double kCountControlSize = 32;
constexpr double kYearControlMargin = 15;
constexpr double kYearControlHeight = 32; // × s
constexpr double kYearControlAlpha = 0.6;
constexpr double kModeControlOffset = 0.7; // of its width, beyond the label's end
constexpr double kLineLeft = 11;
constexpr double kLineRight = 309;
// Centred on x 160, so it spans 11 to 309, the same ends as the lines between the rows; change the
// three together.
constexpr double kCardWidth = 298;
constexpr double kDiscRadius = 46;
constexpr double kDiscScale = 0.22;
constexpr double kIconSize = 22;
constexpr double kArrowSize = 16;
const Color kLightCardColor = Color::grey(0.97);
const Color kDarkCardColor = Color::bytes(33, 38, 52);
constexpr double kFirstRowOffset = 15;         // × s, from the list's top to the first row's middle
constexpr double kFirstRowOffsetUnderTabs = 3; // × s
constexpr double kTabStripHeight = 50;         // × s
constexpr double kTabPitch = 103;
constexpr double kTabWidth = 88;
constexpr double kTabHeight = 35; // × s
constexpr double kTabFontSize = 14;

// A control that draws nothing, yet takes touches: only an object's own alpha of 0 refuses them.
engine::ButtonOptions clearControl(double x, double y, double width, double height) {
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = Color::grey(1, 0);
    options.fillColorOver = Color::grey(1, 0);
    return options;
}

// What a row's controls change after the row is drawn.
struct RowDrawing {
    engine::Text label;
    // Set by drawTick for the tick, year and auto-next rows, and switchTick relies on that; the
    // other kinds keep a default handle.
    engine::DisplayObject tick; // tick rows
    engine::Text count;         // the quiz-count row
};

// One instance serves repeated builds: build throws away the drawn group and makes the content
// afresh from the key store and the app state, which lets a new tab or theme show without leaving
// the scene. Rows are addressed by a position counted from 1, with index position - 1 in rows_ and
// drawn_.
class SettingScene : public engine::Scene {
  public:
    explicit SettingScene(AppContext& context) : context_(context) {}

    void show(engine::ScenePhase phase) override;
    void hide(engine::ScenePhase phase) override;

  private:
    // Scales vertical measures alone: heights and row distances are multiplied by it, while x
    // positions and widths stay in content units. At s = 1.2 a square control is 35 wide and 42
    // high.
    double s() const { return context_.s(); }
    bool dark() const { return isDark(context_.state); }
    // The grey of the labels and the count, and their alpha, by theme.
    void paintLabel(engine::Text text) const {
        text.setFillColor(Color::grey(std::abs(1 - context_.state.mainBgColor)));
        text.setAlpha(dark() ? 1 : 0.57);
    }

    void build();
    void drawRow(int position, double y);
    engine::Text drawLabel(const std::string& text, double y) const;
    engine::Button drawSquareControl(double x, double y, engine::ButtonOptions options) const;
    engine::DisplayObject drawPicture(std::string_view file, double y, double size) const;
    void drawTick(int position, const setting::SettingRow& row, double y);
    void drawYearControl(int position, double y);
    void drawModeControl(int position, double y);
    void drawCount(int position, double y);
    void drawCard(double firstY, double lastY) const;
    void drawTabs(double top);

    std::optional<setting::SettingRow> rowAt(int position) const;
    void tapSquareControl(int position);
    void switchTick(int position, const setting::TickOption& option);
    void switchDarkMode(int position);
    void switchAutoNextMode(int position);
    void openYearWheel(int position);
    void openCountWheel(int position);

    AppContext& context_;
    // Parent of all that build draws, the scroll view included, so removing it clears the scene in
    // one step.
    engine::Group content_;
    engine::ScrollView list_;
    // Labels as composed, not as shown: rowAt looks the rows up by them, so the text for the
    // stored years or mode must not be written back here.
    std::vector<std::string> rows_;
    std::vector<RowDrawing> drawn_;
    double pitch_ = 0;
    double labelSize_ = 0;
    CommitWheel commitWheel_;
};

// The rows are built again each time the scene is about to show, so a value changed in another
// scene is seen on return. The scene that was left is removed only in the later phase.
void SettingScene::show(engine::ScenePhase phase) {
    auto& scenes = context_.runtime.scenes();
    if (phase == engine::ScenePhase::will) {
        context_.state.previousPage = std::string(kHomeScene);
        build();
        return;
    }
    context_.runtime.print("Scene : " + scenes.currentName().value_or(""));
    // A previous scene named "setting" is this one, which must not be removed while it is shown.
    if (auto previous = scenes.previousName(); previous && *previous != "setting")
        scenes.removeScene(*previous);
}

// A wheel left open when the scene goes (the back key) stores its value, as a touch would.
void SettingScene::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::will && commitWheel_)
        commitWheel_();
}

// Order matters: the stored tab decides rows_, drawn_ is sized from rows_ before a row is drawn,
// and list_, pitch_ and labelSize_ are set before drawRow and drawCard use them.
void SettingScene::build() {
    AppState& state = context_.state;
    auto& display = context_.runtime.display();
    content_.removeSelf();
    content_ = display.newGroup(view());

    addTopBar(context_, "設定", 160, content_);
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) { context_.runtime.scenes().gotoScene(std::string(kHomeScene)); },
        content_);

    const bool tabs = setting::hasTabs(state.editionRecord);
    double top = state.topBgY0 + state.topBgY + s();
    if (tabs) {
        drawTabs(state.topBgY0 + state.topBgY);
        top += kTabStripHeight * s();
    }
    engine::ScrollViewOptions options;
    options.top = top;
    options.width = context_.config.content.width;
    options.height = context_.config.content.height - top;
    list_ = engine::newScrollView(context_.runtime, content_, options);

    setting::resetLawSearch(context_.keys, state.editionRecord);
    rows_ = setting::composeRows(state.editionRecord, setting::chosenTab(context_.keys));
    drawn_.assign(rows_.size(), {});
    // The pitch does not grow evenly with s: s = 1 gives 42, while s = 1.2 gives 38.4 and not
    // 50.4. Above 1 the label size also drops, from 13.95 to 11.85.
    pitch_ = s() > 1 ? 32 * s() : 42 * s();
    labelSize_ = s() > 1 ? 15 * 0.79 : 15 * 0.93;
    const double firstOffset = (tabs ? kFirstRowOffsetUnderTabs : kFirstRowOffset) * s();
    // The middle of a row, measured from the list's top. With s = 1 and no tabs, rows 1, 2 and 3
    // lie at 21 + 15 = 36, 78 and 120.
    const auto rowY = [this, firstOffset](int position) { return pitch_ * (position - 0.5) + firstOffset; };
    for (int position = 1; position <= static_cast<int>(rows_.size()); ++position)
        drawRow(position, rowY(position));
    if (!rows_.empty())
        drawCard(rowY(1), rowY(static_cast<int>(rows_.size())));

    topBarTextBtn(
        context_, "意見回饋",
        [this](const engine::ButtonEvent&) {
            context_.runtime.scenes().gotoScene(std::string(setting::kFeedbackScene));
        },
        content_);
}

// Draws the label first and stores it in drawn_, because the year and mode controls are placed by
// its width. A label that settingRowOf does not know still gets its text and dividing line, but no
// control.
void SettingScene::drawRow(int position, double y) {
    const auto row = rowAt(position);
    std::string label = rows_[static_cast<std::size_t>(position) - 1];
    if (row && row->kind == setting::RowKind::yearRange) {
        const std::string years = engine::KeyStore::textFromNumber(repairedYearCount(context_.keys));
        label = setting::yearRowLabel(years, context_.state.editionRecord.input_selectYearText.value_or(""));
    } else if (row && row->kind == setting::RowKind::autoNext) {
        label = setting::autoNextRowLabel(setting::repairedAutoNextMode(context_.keys));
    }
    drawn_[static_cast<std::size_t>(position) - 1].label = drawLabel(label, y);

    // The line lies midway between two rows, so the first row has none and n rows get n - 1 lines;
    // with middles at 36 and 78 it is at 57.
    if (position > 1) {
        engine::Line line = context_.runtime.display().newLine(list_.content(), kLineLeft, y - pitch_ / 2,
                                                               kLineRight, y - pitch_ / 2);
        line.setStrokeColor(Color::grey(std::abs(1 - context_.state.mainBgColor), 0.12));
        line.setStrokeWidth(0.5);
    }
    if (!row)
        return;
    if (row->kind == setting::RowKind::quizCount) {
        drawCount(position, y);
        return;
    }

    engine::ButtonOptions square;
    square.onRelease = [this, position](const engine::ButtonEvent&) { tapSquareControl(position); };
    drawSquareControl(kControlX, y, square);
    switch (row->kind) {
    case setting::RowKind::colourDisc: {
        engine::DisplayObject disc =
            context_.runtime.display().newCircle(list_.content(), kControlX, y, kDiscRadius);
        disc.setScale(kDiscScale, kDiscScale * s());
        disc.setFillColor(themeColor(context_.state));
        disc.setId("rowPicture");
        break;
    }
    case setting::RowKind::starIcon:
        drawPicture(starIconFile(context_.keys), y, kIconSize);
        break;
    case setting::RowKind::prize:
        drawPicture("images/prize.png", y, kIconSize);
        break;
    case setting::RowKind::arrow:
        drawPicture("images/arrowMore.png", y, kArrowSize);
        break;
    case setting::RowKind::tick:
        drawTick(position, *row, y);
        break;
    case setting::RowKind::yearRange:
        drawTick(position, *row, y);
        drawYearControl(position, y);
        break;
    case setting::RowKind::autoNext:
        drawTick(position, *row, y);
        drawModeControl(position, y);
        break;
    // Not reached, since such a row has returned above; named so that the switch lists every
    // RowKind.
    case setting::RowKind::quizCount:
        break;
    }
}

engine::Text SettingScene::drawLabel(const std::string& text, double y) const {
    engine::TextOptions options;
    options.text = text;
    options.x = kLabelLeft;
    options.y = y;
    options.fontSize = labelSize_;
    engine::Text label = context_.runtime.display().newText(list_.content(), options);
    label.setAnchorX(0);
    label.setX(kLabelLeft);
    paintLabel(label);
    return label;
}

// An outlined, nearly transparent square, tinted with the theme colour while pressed.
engine::Button SettingScene::drawSquareControl(double x, double y, engine::ButtonOptions options) const {
    const AppState& state = context_.state;
    // Place, size, shape, colours and list_ as handOverTo are overwritten here, so a caller's
    // options need bring only the handler.
    options.x = x;
    options.y = y;
    options.width = kControlSize;
    options.height = kControlSize * s();
    options.shape = engine::ButtonShape::rect;
    options.fillColor = themeColor(state, 0.01);
    options.fillColorOver = themeColor(state, 0.2);
    options.handOverTo = list_;
    engine::Button button = engine::newButton(context_.runtime, list_.content(), options);
    button.shape().setStrokeColor(Color::grey(std::abs(1 - state.mainBgColor), 0.15));
    button.shape().setStrokeWidth(1);
    return button;
}

engine::DisplayObject SettingScene::drawPicture(std::string_view file, double y, double size) const {
    engine::DisplayObject picture =
        context_.runtime.display().newImage(list_.content(), file, size, size * s());
    picture.setPosition(kControlX, y);
    picture.setId("rowPicture");
    return picture;
}

// Puts two pictures at the same place: the frame stays visible, and the tick over it is shown or
// hidden by the stored option. The tick's handle goes to drawn_, where switchTick finds it.
void SettingScene::drawTick(int position, const setting::SettingRow& row, double y) {
    auto& display = context_.runtime.display();
    engine::DisplayObject frame =
        display.newImage(list_.content(), "images/ticks1.png", kControlSize, kControlSize * s());
    frame.setPosition(kControlX, y);
    frame.setFillColor(themeColor(context_.state));
    engine::DisplayObject tick =
        display.newImage(list_.content(), "images/ticks0.png", kControlSize, kControlSize * s());
    tick.setPosition(kControlX, y);
    tick.setFillColor(themeColor(context_.state));
    tick.setId("tick");
    tick.setVisible(setting::isOn(context_.keys, row.tick));
    drawn_[static_cast<std::size_t>(position) - 1].tick = tick;
}

// Over the year row's label: the way to the year wheel.
void SettingScene::drawYearControl(int position, double y) {
    const engine::Text label = drawn_[static_cast<std::size_t>(position) - 1].label;
    engine::ButtonOptions options;
    // Centred on the label, which starts at 30: a label 120 wide gives x 90 and a control 135
    // wide, reaching 7.5 beyond each end.
    options.x = kLabelLeft + label.width() / 2;
    options.y = y;
    options.width = label.width() + kYearControlMargin;
    options.height = kYearControlHeight * s();
    options.defaultFile = "image/no.png";
    options.overFile = "image/no1.png";
    options.handOverTo = list_;
    options.onEvent = [this, position](const engine::ButtonEvent& event) {
        if (event.phase == engine::TouchPhase::ended)
            openYearWheel(position);
    };
    engine::Button control = engine::newButton(context_.runtime, list_.content(), options);
    control.setAlpha(kYearControlAlpha);
}

// Just right of the auto-next row's label: switches between moving on after every answer and
// after a right one.
void SettingScene::drawModeControl(int position, double y) {
    const engine::Text label = drawn_[static_cast<std::size_t>(position) - 1].label;
    // The middle lies 0.7 × 35 = 24.5 beyond the label's end: for a label 120 wide x is 174.5, so
    // the left edge at 157 leaves 7 free after the text.
    const double x = kLabelLeft + label.width() + kModeControlOffset * kControlSize;
    engine::ButtonOptions options;
    options.onEvent = [this, position](const engine::ButtonEvent& event) {
        if (event.phase == engine::TouchPhase::ended)
            switchAutoNextMode(position);
    };
    drawSquareControl(x, y, options);
    engine::DisplayObject turn =
        context_.runtime.display().newImage(list_.content(), "images/turn2.png", kIconSize, kIconSize * s());
    turn.setPosition(x, y);
}

// The quiz count in place of the square control, under the control that opens its wheel.
void SettingScene::drawCount(int position, double y) {
    engine::TextOptions text;
    text.text = std::to_string(setting::repairedQuizCount(context_.keys));
    text.x = kControlX;
    text.y = y;
    text.fontSize = labelSize_;
    text.align = engine::TextAlign::center;
    engine::Text count = context_.runtime.display().newText(list_.content(), text);
    paintLabel(count);
    drawn_[static_cast<std::size_t>(position) - 1].count = count;

    engine::ButtonOptions options = clearControl(kControlX, y, kCountControlSize, kCountControlSize * s());
    options.fillColorOver = themeColor(context_.state, 0.2);
    options.handOverTo = list_;
    options.onRelease = [this, position](const engine::ButtonEvent&) { openCountWheel(position); };
    engine::newButton(context_.runtime, list_.content(), options);
}

// The rounded card behind the rows.
void SettingScene::drawCard(double firstY, double lastY) const {
    // Reaches from the top of the first row to the foot of the last: three rows with a pitch of 42
    // and middles from 36 to 120 give a centre of 78 and a height of 126, so the card runs from 15
    // to 141.
    engine::DisplayObject card =
        context_.runtime.display().newRoundedRect(list_.content(), 160, (firstY + lastY) / 2, kCardWidth,
                                                  pitch_ * static_cast<double>(rows_.size()), 10);
    card.setFillColor(dark() ? kDarkCardColor : kLightCardColor);
    card.setStrokeColor(Color::grey(std::abs(1 - context_.state.mainBgColor), 0.08));
    card.setStrokeWidth(1);
    // Made after the rows, so it would cover them if it were not sent to the back of the list.
    card.toBack();
}

// The strip of tabs under the title bar; a tab shows its rows, drawn again in place.
void SettingScene::drawTabs(double top) {
    auto& display = context_.runtime.display();
    const int chosen = setting::chosenTab(context_.keys);
    const double y = top + kTabStripHeight * s() / 2;
    for (int tab = 1; tab <= static_cast<int>(std::size(setting::kTabLabels)); ++tab) {
        // Tab 2 sits in the middle: the x values are 57, 160 and 263, and pills 88 wide leave 15
        // between them.
        const double x = 160 + (tab - 2) * kTabPitch;
        engine::ButtonOptions options = clearControl(x, y, kTabWidth, kTabHeight * s());
        // The tab is stored first because build reads it back through chosenTab, both for the
        // strip and for the rows.
        options.onRelease = [this, tab](const engine::ButtonEvent&) {
            setting::chooseTab(context_.keys, tab);
            build();
        };
        engine::newButton(context_.runtime, content_, options);

        const bool isChosen = tab == chosen;
        engine::DisplayObject pill =
            display.newRoundedRect(content_, x, y, kTabWidth, kTabHeight * s(), kTabHeight * s() / 2);
        pill.setFillColor(dark() ? kDarkCardColor : kLightCardColor);
        if (isChosen) {
            pill.setStrokeColor(themeColor(context_.state));
            pill.setStrokeWidth(1.5);
        }
        engine::TextOptions text;
        text.text = std::string(setting::kTabLabels[tab - 1]);
        text.x = x;
        text.y = y;
        text.font = std::string(engine::kSystemFontBold);
        text.fontSize = kTabFontSize;
        text.align = engine::TextAlign::center;
        engine::Text label = display.newText(content_, text);
        label.setFillColor(Color::grey(std::abs(1 - context_.state.mainBgColor)));
        label.setAlpha(isChosen ? (dark() ? 1 : 0.57) : (dark() ? 0.5 : 0.285));
    }
}

// A control acts on the row its position names in the list as composed, whatever it shows.
std::optional<setting::SettingRow> SettingScene::rowAt(int position) const {
    if (position < 1 || position > static_cast<int>(rows_.size()))
        return std::nullopt;
    return setting::settingRowOf(rows_[static_cast<std::size_t>(position) - 1]);
}

// The tests run in order: a row that opens a scene does not reach the tick branches, dark mode is
// picked out by its key because it needs a redraw, and the remaining rows except the quiz count
// are switched as ticks, the year and auto-next rows included.
void SettingScene::tapSquareControl(int position) {
    const auto row = rowAt(position);
    if (!row)
        return;
    if (!row->opens.empty()) {
        // Set before the change of scene so that the chooser finds what to show; 0 marks a row
        // that does not concern the chooser and leaves the last value alone.
        if (row->settingSelect != 0)
            context_.state.UI_settingSelect = row->settingSelect;
        context_.runtime.scenes().gotoScene(std::string(row->opens));
    } else if (row->tick.key == setting::kDarkMode.key) {
        switchDarkMode(position);
    } else if (row->kind != setting::RowKind::quizCount) {
        switchTick(position, row->tick);
    }
}

// The tick shown decides what is written, not the stored value.
void SettingScene::switchTick(int position, const setting::TickOption& option) {
    const engine::DisplayObject tick = drawn_[static_cast<std::size_t>(position) - 1].tick;
    const bool on = !tick.isVisible();
    tick.setVisible(on);
    setting::setOn(context_.keys, option, on);
}

// The theme changes at once: the scene is drawn again in place, with no scene change.
void SettingScene::switchDarkMode(int position) {
    AppState& state = context_.state;
    switchTick(position, setting::kDarkMode);
    // switchTick has just written the key; the state is set from it before build, since the
    // colours drawn there depend on mainBgColor.
    state.mainBgColor = mainBgColorOf(context_.keys.readNumber(keys::kDarkMode));
    context_.runtime.display().setDefaultBackground(themeBackground(state.mainBgColor));
    build();
}

// A two-way switch: a stored mode other than kAutoNextAlways turns into it, and kAutoNextAlways
// turns into kAutoNextWhenRight. The label's text changes in place, and the mode control stays
// where the last build put it.
void SettingScene::switchAutoNextMode(int position) {
    const int mode = setting::autoNextMode(context_.keys) == setting::kAutoNextAlways
                         ? setting::kAutoNextWhenRight
                         : setting::kAutoNextAlways;
    setting::setAutoNextMode(context_.keys, mode);
    drawn_[static_cast<std::size_t>(position) - 1].label.setText(
        std::string(setting::autoNextRowLabel(mode)));
}

// Choosing the number of years leaves the year row's tick as it is.
void SettingScene::openYearWheel(int position) {
    const engine::Text label = drawn_[static_cast<std::size_t>(position) - 1].label;
    const std::string unit = context_.state.editionRecord.input_selectYearText.value_or("");
    // The callback copies the label handle and the unit and refers to the key store, so it uses
    // neither the scene nor drawn_ when the wheel reports a choice. The same text goes into the
    // key and into the label.
    commitWheel_ = openPickerWheel(context_, setting::yearWheelLabels(), 1,
                                   [&store = context_.keys, label, unit](const std::string& years) {
                                       store.writeKey(keys::kSettingSelectRangeNum, years);
                                       label.setText(setting::yearRowLabel(years, unit));
                                   });
}

// Works like the year wheel, except that the starting entry is worked out from the stored count.
// The chosen text is stored and shown unchanged, so the row and the key agree without a rebuild.
void SettingScene::openCountWheel(int position) {
    const engine::Text count = drawn_[static_cast<std::size_t>(position) - 1].count;
    const int start = setting::countWheelStart(setting::quizCount(context_.keys));
    commitWheel_ = openPickerWheel(context_, setting::countWheelLabels(), start,
                                   [&store = context_.keys, count](const std::string& value) {
                                       store.writeKey(keys::kSettingQuizNumber, value);
                                       count.setText(value);
                                   });
}

} // namespace

std::unique_ptr<engine::Scene> makeSetting(AppContext& context) {
    return std::make_unique<SettingScene>(context);
}

} // namespace app
