/*
 * Builds the launcher scene and keeps its widgets, the stored settings and the chosen range in
 * step. The will phase rebuilds the whole view from the key store; any other phase clears away
 * earlier scenes. Each touch on a filter or the colour dot changes filters_, stores the setting
 * and runs computeRange, which refreshes the count, the note, range_ and the mode buttons. A press
 * on a mode button only moves the selection. start then resolves the range into words, leaves them
 * in the shared state and opens the scene of the mode.
 */
#include "app/quiz0/view/quiz0.h"

#include "app/StoredKeys.h"
#include "app/lib/view/btn.h"
#include "app/lib/wordMarks.h"
#include "app/quiz0/QuizRange.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <array>
#include <string>
#include <vector>

namespace app {

namespace {

using engine::Color;

constexpr double kPanelTop = 15;                        // × s below the title bar
constexpr double kBookmarkRow = 40;                     // × s below the title bar
constexpr double kColourRow = 90;                       // × s
constexpr double kCountLine = 155;                      // × s
constexpr double kNoteLine = 180;                       // × s
constexpr std::array<double, 2> kModeRows = {235, 285}; // × s
constexpr std::array<double, 2> kModeColumns = {95, 225};
constexpr double kModeWidth = 110;
constexpr double kModeHeight = 40;
constexpr double kLabelX = 30;
constexpr double kCheckBoxX = 280;
constexpr double kCheckBoxSize = 24;
constexpr double kDotX = 150;
constexpr double kDotRadius = 9;
constexpr double kOtherModeAlpha = 0.505;
constexpr double kDimmedLabelAlpha = 0.3;
constexpr double kFadeMs = 350;
constexpr Color kCutNoteColor{0.5, 0.5, 0.5, 1};
constexpr Color kTenWordNoteColor{0.85, 0.3, 0.3, 1};
constexpr std::array<std::string_view, 4> kModeLabels = {"英翻中", "中翻英", "拼字", "熟悉度"};
// Indexed by colour minus 1. Colours 4 and 5 share the last entry, and drawDot tells them apart.
constexpr std::array<Color, 4> kDotColors = {Color{1, 0.35, 0.35, 0.45}, Color{0.87, 0.87, 0.05, 0.621},
                                             Color{0, 0.8, 0, 0.36}, Color{0.8, 0.8, 0.8, 1}};
constexpr std::string_view kBookmarkFilter = "只選加入書籤的單字";
constexpr std::string_view kColourFilter = "選擇熟悉度";
constexpr std::string_view kCountPrefix = "範圍內的單字: ";
constexpr std::string_view kCutNote = "將隨機挑選其中的35個單字";
constexpr std::string_view kTenWordNote = "單字量應大於10個才可測驗英翻中、中翻英";

class Quiz0Scene : public engine::Scene {
  public:
    explicit Quiz0Scene(AppContext& context) : context_(context) {
        context_.state.previousPage = "words";
        context_.state.dicMode = false;
    }

    void show(engine::ScenePhase phase) override;

  private:
    double top() const { return context_.state.topBgY0 + context_.state.topBgY; }
    engine::Text addText(std::string_view text, double x, double y, double size, Color colour);
    void build();
    void addFilterRow(std::string_view label, double y, std::string_view key, bool& filter);
    void addColourDot();
    void drawDot();
    void addModeButtons();
    void selectMode(int mode);
    void computeRange();
    void start();

    AppContext& context_;
    double s_ = 1;
    // The check box listeners hold references to its two flags, so these must stay members that
    // live as long as the view.
    quiz0::RangeFilters filters_;
    // Numbers left after the random cut, replaced by each computeRange and read by start.
    std::vector<int> range_;
    engine::Group dot_;
    engine::Text countLine_;
    engine::Text noteLine_;
    std::array<engine::Button, 4> modeButtons_;
};

void Quiz0Scene::show(engine::ScenePhase phase) {
    AppState& state = context_.state;
    auto& scenes = context_.runtime.scenes();
    if (phase == engine::ScenePhase::will) {
        // Back from a quiz, the range is the one from before its start.
        if (scenes.previousName() != "words" && state.lastShowWords)
            state.showWords = *state.lastShowWords;
        // Widgets are made before the scene appears. The cleanup below waits for the later phase,
        // when the previous scene is no longer needed on screen.
        build();
        return;
    }
    context_.runtime.print("Scene : quiz0");
    if (auto previous = scenes.previousName())
        scenes.removeScene(*previous);
    for (std::string_view name :
         {"gameplay", "gameplay1", "drawCards1", "level0", "level", "words", "mybooks", "more"})
        scenes.removeScene(name);
}

engine::Text Quiz0Scene::addText(std::string_view text, double x, double y, double size, Color colour) {
    engine::TextOptions options;
    options.text = std::string(text);
    options.x = x;
    options.y = y;
    options.fontSize = size;
    engine::Text drawn = context_.runtime.display().newText(view(), options);
    drawn.setFillColor(colour);
    return drawn;
}

void Quiz0Scene::build() {
    const engine::Group group = view();
    // The scene can be shown more than once; without this a second build would stack its widgets
    // on the first.
    group.removeChildren();
    s_ = context_.s();
    const bool dark = isDark(context_.state);
    const auto& keys = context_.keys;
    // A key that was never set reads as 0, and only a stored 1 switches a filter on.
    filters_.bookmarks = keys.readNumberOr(keys::kCustomSave, 0) == 1;
    filters_.familiarity = keys.readNumberOr(keys::kCustomMemory, 0) == 1;
    filters_.colour = quiz0::colourOf(keys.readNumber(keys::kCustomMemoryColor));
    // Must be set before computeRange, which takes the current mode from the state and may change
    // it.
    context_.state.quizMode = quiz0::modeOf(keys.readNumber(keys::kQuizMode));

    addTopBar(context_, "QUIZ", 160, group);
    backBtn(
        context_, [this](const engine::ButtonEvent&) { context_.runtime.scenes().gotoScene("words"); },
        group);

    const double panelHeight = 100 * s_;
    // The shape is placed by its centre, hence the added half height. With s at 1 it spans 15 to
    // 115 below the bar, which takes in the filter rows at 40 and 90.
    engine::DisplayObject panel = context_.runtime.display().newRoundedRect(
        group, 160, top() + kPanelTop * s_ + panelHeight / 2, 300, panelHeight, 8);
    panel.setFillColor(dark ? Color{0.16, 0.18, 0.24, 1} : Color::grey(0.95));

    addFilterRow(kBookmarkFilter, kBookmarkRow, keys::kCustomSave, filters_.bookmarks);
    addFilterRow(kColourFilter, kColourRow, keys::kCustomMemory, filters_.familiarity);
    addColourDot();

    const Color textColour = Color::grey(dark ? 0.9 : 0.2);
    // Both lines start empty; computeRange fills them in.
    countLine_ = addText("", 160, top() + kCountLine * s_, 16, textColour);
    countLine_.setAlign(engine::TextAlign::center);
    noteLine_ = addText("", 160, top() + kNoteLine * s_, 12, kCutNoteColor);
    noteLine_.setAlign(engine::TextAlign::center);
    addModeButtons();
    btn1(
        context_, "開 始", 160, 403, 80, 31, [this](const engine::ButtonEvent&) { start(); }, group);
    // Has to come last: it writes to both text lines and all four mode buttons, so they must exist
    // by now.
    computeRange();
}

// Draws one labelled check box and ties it to a flag and its key. The listener keeps filter by
// reference and key as a view, so both must outlive the box; passing a local here would leave them
// dangling.
void Quiz0Scene::addFilterRow(std::string_view label, double y, std::string_view key, bool& filter) {
    const double rowY = top() + y * s_;
    addText(label, kLabelX, rowY, 15, Color::grey(isDark(context_.state) ? 0.9 : 0.2)).setAnchor(0, 0.5);

    auto& display = context_.runtime.display();
    engine::DisplayObject box = display.newImage(view(), "image/checkBox2.png", kCheckBoxSize, kCheckBoxSize);
    box.setPosition(kCheckBoxX, rowY);
    box.setId(std::string(key));
    engine::DisplayObject tick = display.newImage(view(), "image/tick2.png", kCheckBoxSize, kCheckBoxSize);
    tick.setPosition(kCheckBoxX, rowY);
    tick.setVisible(filter);
    box.addTouchListener([this, key, &filter, tick](const engine::TouchEvent& event) {
        // Only the start of a touch toggles, so one press counts once. The other phases are still
        // reported as handled.
        if (event.phase == engine::TouchPhase::began) {
            filter = !filter;
            context_.keys.writeKey(key, filter ? 1 : 0);
            tick.setVisible(filter);
            computeRange();
        }
        return true;
    });
}

void Quiz0Scene::addColourDot() {
    const double y = top() + kColourRow * s_;
    // The dot has a group of its own, so drawDot can empty and refill it without removing the
    // touch area, which sits directly in the view.
    dot_ = context_.runtime.display().newGroup(view());
    drawDot();
    engine::DisplayObject area = context_.runtime.display().newRect(view(), kDotX, y, 80, 60 * s_);
    area.setId("colourDot");
    area.setAlpha(0);
    // An object with alpha 0 would otherwise get no touches. The area is 80 wide, far easier to
    // hit than a dot of radius 9.
    area.setHitTestable(true);
    area.addTouchListener([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began) {
            filters_.colour = quiz0::nextColour(filters_.colour);
            context_.keys.writeKey(keys::kCustomMemoryColor, filters_.colour);
            drawDot();
            computeRange();
        }
        return true;
    });
}

void Quiz0Scene::drawDot() {
    auto& display = context_.runtime.display();
    const double y = top() + kColourRow * s_;
    dot_.removeChildren();
    // Colour 5 is capped to 4 and so takes index 3, the grey; colour 2 takes index 1.
    const std::size_t shown = static_cast<std::size_t>(std::min(filters_.colour, 4) - 1);
    engine::DisplayObject dot = display.newCircle(dot_, kDotX, y, kDotRadius);
    dot.setId("dotColour");
    dot.setFillColor(kDotColors[shown]);
    // The colour of every word not yet at 3: grey with the two colours it takes in beside it.
    if (filters_.colour == 5) {
        display.newCircle(dot_, kDotX + 17, y, kDotRadius / 2).setFillColor(kDotColors[0]);
        display.newCircle(dot_, kDotX + 29, y, kDotRadius / 2).setFillColor(kDotColors[1]);
    }
}

void Quiz0Scene::addModeButtons() {
    for (std::size_t index = 0; index < modeButtons_.size(); ++index) {
        const int mode = static_cast<int>(index) + 1;
        // Fills a grid of two columns, row by row: index 2 is mode 3, at column 0 and row 1, so x
        // is 95 and the offset 285. The listener copies mode, since the loop variable is gone by
        // the time of a press.
        modeButtons_[index] = btn1(
            context_, kModeLabels[index], kModeColumns[index % 2], top() + kModeRows[index / 2] * s_,
            kModeWidth, kModeHeight, [this, mode](const engine::ButtonEvent&) { selectMode(mode); }, view());
    }
}

// Changes the shared state and the highlight but not the key store, so a selection is remembered
// only once start succeeds. The filters, by contrast, are stored at each touch.
void Quiz0Scene::selectMode(int mode) {
    context_.state.quizMode = mode;
    for (std::size_t index = 0; index < modeButtons_.size(); ++index)
        modeButtons_[index].setAlpha(static_cast<int>(index) + 1 == mode ? 1 : kOtherModeAlpha);
}

// Reloads the marks, filters the words and brings each dependent widget up to date. Because the
// cut is random, every call may pick a different set from a long range.
void Quiz0Scene::computeRange() {
    AppState& state = context_.state;
    const std::vector<int> bookmarked =
        wordMarks::bookmarkedNumbers(wordMarks::loadBookmarks(context_.tables, wordMarks::kBookmarkFile));
    const engine::Json familiarity = wordMarks::loadFamiliarity(context_.tables, wordMarks::kFamiliarityFile);
    range_ = quiz0::rangeNumbers(state.showWords, bookmarked, familiarity, filters_);
    countLine_.setText(std::string(kCountPrefix) + std::to_string(range_.size()));
    // Count and note must be taken before the cut, which leaves at most 35. With 50 words the line
    // says 50 and the note appears, while range_ ends up with 35.
    noteLine_.setText(range_.size() > quiz0::kQuizWords ? std::string(kCutNote) : "");
    noteLine_.setFillColor(kCutNoteColor);
    quiz0::cutRange(range_, context_.runtime.random());

    const quiz0::ModeChoice choice = quiz0::tenWordRule(range_.size(), state.quizMode);
    // A range that was cut still holds 35 words, well above the minimum, so this note never
    // replaces the cut note, only an empty one.
    if (!choice.translationModes) {
        noteLine_.setText(std::string(kTenWordNote));
        noteLine_.setFillColor(kTenWordNoteColor);
    }
    // Indexes 0 and 1 are the two translation modes; the other two buttons stay enabled whatever
    // the count.
    for (std::size_t index : {0u, 1u}) {
        modeButtons_[index].setEnabled(choice.translationModes);
        modeButtons_[index].labelText().setAlpha(choice.translationModes ? 1 : kDimmedLabelAlpha);
    }
    // The outcome is written back to the state. With 7 words mode 1 becomes 3, and it stays 3 if a
    // later filter change widens the range again.
    selectMode(choice.mode);
}

void Quiz0Scene::start() {
    AppState& state = context_.state;
    // Saved before showWords is replaced below, so that show can restore the full list on return
    // from the quiz.
    state.lastShowWords = state.showWords;
    WordList words = state.showWords;
    if (filters_.any()) {
        const auto book = state.allWordsNew.find(state.levelSelect);
        // range_ holds only numbers, so the records come from the book of the selected level. An
        // unknown level gives an empty list and ends in the alert.
        words = book == state.allWordsNew.end() ? WordList{} : quiz0::wordsOfRange(range_, book->second);
    }
    if (words.empty()) {
        context_.runtime.alerts().show("提示", "目前範圍內沒有單字", {"OK"});
        return;
    }
    // Reached only with at least one word, so a refused start leaves showWords and the stored mode
    // untouched.
    state.showWords = std::move(words);
    context_.keys.writeKey(keys::kQuizMode, state.quizMode);
    context_.runtime.scenes().gotoScene(std::string(quiz0::gameSceneOf(state.quizMode)), {"fade", kFadeMs});
}

} // namespace

std::unique_ptr<engine::Scene> makeQuiz0(AppContext& context) {
    return std::make_unique<Quiz0Scene>(context);
}

} // namespace app
