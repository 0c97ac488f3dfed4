/*
 * Rebuilds the whole screen each time it is about to show: words and marks are counted into
 * units_, and addCover draws each unit and keeps its changeable parts in covers_, both vectors
 * being indexed by unit - 1. A tap on a cover leads either to openWords, which leaves the choice
 * in the shared state and changes scene, or, in delete mode, through askToClear to clearUnit,
 * which updates files, units_ and covers_ together without a rebuild. The scroll position is
 * stored on hide and read back at the end of build.
 */
#include "app/level/view/level.h"

#include "app/StoredKeys.h"
#include "app/level/CoverLook.h"
#include "app/level/WordUnits.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/btnSound.h"
#include "app/lib/wordMarks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace app {

namespace {

using engine::Color;

constexpr double kCoverSize = 53.5; // wide; × s high
// The four column centres are 47.65, 122.55, 197.45 and 272.35, so the grid is centred on x = 160.
constexpr double kFirstColumnX = 47.65;
constexpr double kColumnStep = 74.9;
constexpr int kColumns = 4;
constexpr double kFirstRowY = 48.15; // × s below the list's top
constexpr double kRowStep = 73.83;   // × s
// This and the next three are fractions of the cover's size. The bar covers 0.355 to 0.455 of the
// height below the centre, just inside the tint, which ends at 0.459.
constexpr double kInnerWidth = 0.942;
constexpr double kTintHeight = 0.918;
constexpr double kBarHeight = 0.1;
constexpr double kBarBelowCentre = 0.405;
constexpr double kSmallSize = 10.5;
constexpr double kNumberSize = 18;
constexpr double kLabelBelowCover = 9;      // × s, from the cover's lower edge to the label's centre
constexpr double kRoomBelowLastLabel = 100; // × s
constexpr double kLabelGrey = 0.56;
constexpr Color kDeleteLabelColor{1, 0.1, 0.1, 1};
// In the order of the familiarity marks: index 0 is for mark 1.
constexpr std::array<Color, 3> kSegmentColors = {Color{0.9, 0.62, 0.62, 1}, Color{0.95, 0.95, 0.6, 1},
                                                 Color{0.65, 0.9, 0.65, 1}};
constexpr std::string_view kDeleteLabel = "刪除紀錄";
constexpr std::string_view kRandomLabel = "隨機單字";
constexpr std::string_view kNoBookmarks = "目前無已儲存的書籤";
constexpr std::string_view kNoWords = "這本單字書沒有單字";

// The parts of one cover that change after it is drawn.
struct CoverParts {
    engine::Text bookmarkLabel;
    engine::DisplayObject bar;
    std::array<engine::DisplayObject, 3> segments;
};

class LevelScene : public engine::Scene {
  public:
    explicit LevelScene(AppContext& context) : context_(context) {}

    void show(engine::ScenePhase phase) override;
    void hide(engine::ScenePhase phase) override;

  private:
    // Read from the state at each call, so levelSelect must still name this book when hide stores
    // the scroll position or clearUnit removes marks.
    std::string book() const { return std::to_string(context_.state.levelSelect); }
    void build();
    void addCover(int unit, const std::string& letters, bool lastOpened);
    void addFamiliarityBar(CoverParts& parts, const level::UnitFigures& figures, const level::CoverLook& look,
                           double x, double y, double width, double height);
    void addTitleBar(bool hasBookmarks);
    void addDeleteButton();
    void openUnit(int unit);
    void openWords(std::string_view mode, int unit);
    void tapHeart();
    void toggleDeleteMode();
    void askToClear(int unit);
    void clearUnit(int unit);
    bool anyMarks() const;

    // Held by reference, so the context must outlive the scene.
    AppContext& context_;
    double s_ = 1;
    engine::ScrollView list_;
    // Filled by build and then kept equal to the stored marks by clearUnit, so that visibility
    // checks need no file access.
    std::vector<level::UnitFigures> units_;
    std::vector<CoverParts> covers_;
    engine::DisplayObject deleteBacking_;
    engine::Button deleteButton_;
    bool deleteMode_ = false;
};

void LevelScene::show(engine::ScenePhase phase) {
    auto& scenes = context_.runtime.scenes();
    if (phase == engine::ScenePhase::will) {
        context_.state.previousPage = "level0";
        build();
        return;
    }
    context_.runtime.print("Scene : level");
    // previousName gives one scene at most; the four named below are removed whichever scene came
    // before.
    if (auto previous = scenes.previousName())
        scenes.removeScene(*previous);
    for (std::string_view name : {"covermenu", "words", "words1", "level0"})
        scenes.removeScene(name);
}

void LevelScene::hide(engine::ScenePhase phase) {
    // list_ is empty until build has run, and then there is no position to store.
    if (phase == engine::ScenePhase::will && list_)
        context_.keys.writeKey(keys::levelYYYYYKey(book()), list_.contentPosition());
}

// The order matters: units_ and list_ must exist before addCover, and units_ before
// addDeleteButton, which asks anyMarks whether to show itself.
void LevelScene::build() {
    AppState& state = context_.state;
    const engine::Group group = view();
    // Without this, showing the scene again would stack a second set of objects on the first.
    group.removeChildren();
    s_ = context_.s();
    deleteMode_ = false;

    state.newWords = context_.tables.readTableFile(keys::kWordSettingsFile);
    const engine::Json bookmarks = wordMarks::loadBookmarks(context_.tables, wordMarks::bookmarkFile(book()));
    const engine::Json familiarity =
        wordMarks::loadFamiliarity(context_.tables, wordMarks::familiarityFile(book()));
    const auto words = state.allWordsNew.find(state.levelSelect);
    const int wordCount = words == state.allWordsNew.end() ? 0 : static_cast<int>(words->second.size());
    units_ = level::unitFigures(wordCount, wordMarks::bookmarkedNumbers(bookmarks), familiarity);

    engine::ScrollViewOptions options;
    options.top = state.topBgY0 + state.topBgY;
    // The list fills the space between the title bar and the bottom area of the 480-high screen.
    options.height = 480 - state.bottomHeight - options.top;
    list_ = engine::newScrollView(context_.runtime, group, options);

    // Sized in full before the loop, because addCover writes into its element by index. Assigning
    // also drops the handles of an earlier build.
    covers_.assign(units_.size(), CoverParts{});
    // The default of 0 matches no unit, as units start at 1, so no cover is highlighted in a book
    // not opened yet.
    const double lastOpened = context_.keys.readNumberOr(keys::levelLastSelectKey(book()), 0);
    // The iterator is dereferenced only inside this loop. For a book without an entry wordCount is
    // 0, units_ is empty and the loop is skipped, so end() is never read.
    for (int unit = 1; unit <= static_cast<int>(units_.size()); ++unit)
        addCover(unit, level::letterRange(words->second, unit), lastOpened == unit);
    if (units_.empty()) {
        engine::TextOptions text;
        text.text = std::string(kNoWords);
        text.x = 160;
        text.y = options.height / 2;
        engine::Text message = context_.runtime.display().newText(list_.content(), text);
        message.setFillColor(Color::grey(kLabelGrey));
    } else {
        // Rows count from 0: 9 units give (9 - 1) / 4 = 2, the third row. Its label is then
        // centred at (48.15 + 147.66 + 26.75 + 9) * s = 231.56 * s, and the scroll height is
        // 331.56 * s.
        const int lastRow = (static_cast<int>(units_.size()) - 1) / kColumns;
        const double lastLabelY = (kFirstRowY + kRowStep * lastRow + kCoverSize / 2 + kLabelBelowCover) * s_;
        list_.setScrollHeight(lastLabelY + kRoomBelowLastLabel * s_);
    }

    addDeleteButton();
    // Looks at the file's whole list, whereas the counts on the covers leave out numbers outside
    // the book.
    addTitleBar(!wordMarks::bookmarkedNumbers(bookmarks).empty());

    const double stored = context_.keys.readNumberOr(keys::levelYYYYYKey(book()), 0);
    // Comes last, when the covers and the scroll height are in place. keepWithinContent has to
    // follow, since the stored position may come from a longer list.
    list_.setContentPosition(stored);
    list_.keepWithinContent();
}

void LevelScene::addCover(int unit, const std::string& letters, bool lastOpened) {
    AppState& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group content = list_.content();
    const level::UnitFigures& figures = units_[static_cast<std::size_t>(unit - 1)];
    CoverParts& parts = covers_[static_cast<std::size_t>(unit - 1)];
    const level::CoverLook look = level::coverLook(state.mainBgColor, lastOpened);

    const double width = kCoverSize;
    const double height = kCoverSize * s_;
    // Columns and rows count from 0: unit 6 is in column 5 % 4 = 1 and row 5 / 4 = 1, at x =
    // 122.55 and y = 121.98 * s.
    const double x = kFirstColumnX + kColumnStep * ((unit - 1) % kColumns);
    const double y = (kFirstRowY + kRowStep * ((unit - 1) / kColumns)) * s_;

    engine::ButtonOptions cover;
    cover.id = "unit" + std::to_string(unit);
    cover.x = x;
    cover.y = y;
    cover.width = width;
    cover.height = height;
    cover.defaultFile = "images/bookcover.png";
    cover.overFile = "images/bookcover1.png";
    cover.handOverTo = list_;
    // The unit is captured by value, because the tap comes long after the loop in build has ended.
    cover.onRelease = [this, unit](const engine::ButtonEvent&) { openUnit(unit); };
    engine::Button button = engine::newButton(context_.runtime, content, cover);
    button.setAlpha(look.coverAlpha);

    engine::DisplayObject tint = display.newRect(content, x, y, width * kInnerWidth, height * kTintHeight);
    tint.setFillColor(state.rgb1, state.rgb2, state.rgb3, look.tintAlpha);

    engine::TextOptions text;
    text.text = letters;
    text.x = x - width * kInnerWidth / 2 + 2;
    text.y = y - height / 2 + 3;
    text.fontSize = kSmallSize * state.ipadScale;
    engine::Text range = display.newText(content, text);
    // Makes x and y the text's upper left corner, 2 to the right of the tint's left edge.
    range.setAnchor(0, 0);
    range.setFillColor(Color::grey(0.67));

    // The same options object serves all three texts, so a field not set again carries over: the
    // bookmark label below keeps this x and the centred alignment.
    text.text = std::to_string(unit);
    text.x = x;
    text.y = y;
    text.fontSize = kNumberSize * state.ipadScale;
    text.align = engine::TextAlign::center;
    display.newText(content, text).setFillColor(Color::grey(look.numberGrey));

    addFamiliarityBar(parts, figures, look, x, y + height * kBarBelowCentre, width * kInnerWidth,
                      height * kBarHeight);

    text.text = figures.bookmarkLabel();
    text.y = y + height / 2 + kLabelBelowCover * s_;
    text.fontSize = kSmallSize * state.ipadScale;
    // Created even when the label is empty, so that toggleDeleteMode and clearUnit have a text to
    // work on for every cover.
    parts.bookmarkLabel = display.newText(content, text);
    parts.bookmarkLabel.setId("bookmarks" + std::to_string(unit));
    parts.bookmarkLabel.setFillColor(Color::grey(kLabelGrey));
}

// The grey bar under the cover and the familiarity segments laid over it from the left.
void LevelScene::addFamiliarityBar(CoverParts& parts, const level::UnitFigures& figures,
                                   const level::CoverLook& look, double x, double y, double width,
                                   double height) {
    auto& display = context_.runtime.display();
    const engine::Group content = list_.content();
    parts.bar = display.newRect(content, x, y, width, height);
    parts.bar.setFillColor(Color::grey(look.barGrey));
    parts.bar.setVisible(figures.hasFamiliarity());
    const std::array<double, 3> widths = figures.segmentWidths(width);
    double left = x - width / 2;
    for (std::size_t mark = 0; mark < widths.size(); ++mark) {
        // A copy, since the shared colours are constant and the opacity depends on the theme.
        Color colour = kSegmentColors[mark];
        colour.a = look.segmentAlpha;
        // Rectangles are placed by their centre, hence the half width. For a bar 50 wide at x =
        // 100 with widths 10, 5 and 20, left starts at 75 and the centres are 80, 87.5 and 100.
        parts.segments[mark] = display.newRect(content, left + widths[mark] / 2, y, widths[mark], height);
        parts.segments[mark].setFillColor(colour);
        parts.segments[mark].setVisible(widths[mark] > 0);
        left += widths[mark];
    }
}

void LevelScene::addTitleBar(bool hasBookmarks) {
    AppState& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group group = view();
    const double barY = state.topBgY0 + state.topBgY / 2;
    addTopBar(context_, "", 160, group);

    engine::TextOptions title;
    const auto topic = state.level0topic.find(state.levelSelect);
    // A book without a topic gets an empty title.
    title.text = topic == state.level0topic.end() ? "" : topic->second;
    title.x = 160;
    title.y = barY;
    title.fontSize = 13 * state.ipadScale;
    title.align = engine::TextAlign::center;
    display.newText(group, title).setFillColor(Color::grey(1));

    backBtn(
        context_, [this](const engine::ButtonEvent&) { context_.runtime.scenes().gotoScene("level0"); },
        group);

    constexpr double kRandomWidth = 70;
    engine::ButtonOptions random;
    // Centred at 285, which puts its right edge on the screen's edge at 320.
    random.x = 320 - kRandomWidth / 2;
    random.y = barY;
    random.width = kRandomWidth;
    random.height = state.topBgY;
    random.label = std::string(kRandomLabel);
    random.font = std::string(engine::kSystemFontBold);
    random.fontSize = 12;
    random.labelColor = Color::grey(1);
    random.labelColorOver = Color::grey(1, 0.5);
    random.onRelease = [this](const engine::ButtonEvent&) { openWords("custom", 1); };
    engine::newButton(context_.runtime, group, random);

    // Half the heart's width left of the random button, so the two touch at x = 250. With topBgY =
    // 40 the centre is 226 and the heart button runs from 202 to 250.
    const double heartX = 320 - kRandomWidth - 0.6 * state.topBgY;
    engine::ButtonOptions heart;
    heart.id = "bookmarksButton";
    heart.x = heartX;
    heart.y = barY;
    heart.width = 1.2 * state.topBgY;
    heart.height = state.topBgY;
    heart.shape = engine::ButtonShape::rect;
    // Almost clear until pressed; the picture added next gives the button its visible shape.
    heart.fillColor = Color{state.rgb1, state.rgb2, state.rgb3, 0.01};
    heart.fillColorOver = Color::grey(1, 0.2);
    heart.onRelease = [this](const engine::ButtonEvent&) { tapHeart(); };
    engine::Button heartButton = engine::newButton(context_.runtime, group, heart);
    engine::DisplayObject heartImage =
        display.newImage(group, "images/bt_add_heart_off_w.png", 1.5 * state.topBgY, state.topBgY);
    heartImage.setPosition(heartX, barY);
    heartImage.setAlpha(0.8);
    // Button and picture are separate objects, so both have to be switched.
    heartButton.setVisible(hasBookmarks);
    heartImage.setVisible(hasBookmarks);
}

void LevelScene::addDeleteButton() {
    AppState& state = context_.state;
    constexpr double kWidth = 60;
    const double height = 25 * s_;
    const double x = 320 - kWidth / 2;
    // Puts the lower edge at 480 - bottomHeight, level with the end of the list.
    const double y = 480 - state.bottomHeight - height / 2;
    deleteBacking_ = context_.runtime.display().newRect(view(), x, y, kWidth, height);
    // A square root raises channels between 0 and 1, so the backing is a lighter shade of the same
    // colour: 0.25 becomes 0.5.
    deleteBacking_.setFillColor(std::sqrt(state.rgb1), std::sqrt(state.rgb2), std::sqrt(state.rgb3));

    engine::ButtonOptions options;
    options.id = "deleteMarks";
    options.x = x;
    options.y = y;
    options.width = kWidth;
    options.height = height;
    options.label = std::string(kDeleteLabel);
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = 12;
    options.labelColor = Color::grey(1);
    options.labelColorOver = Color::grey(1, 0.5);
    options.onRelease = [this](const engine::ButtonEvent&) { toggleDeleteMode(); };
    deleteButton_ = engine::newButton(context_.runtime, view(), options);

    const bool shown = anyMarks();
    deleteBacking_.setVisible(shown);
    deleteButton_.setVisible(shown);
}

void LevelScene::openUnit(int unit) {
    // Delete mode affects only units that have something to clear; the others open as usual.
    if (deleteMode_ && units_[static_cast<std::size_t>(unit - 1)].hasMarks())
        return askToClear(unit);
    // Stored before leaving, so that the next build can highlight this unit.
    context_.keys.writeKey(keys::levelLastSelectKey(book()), unit);
    playBtnSound(context_);
    openWords("normal", unit);
}

void LevelScene::openWords(std::string_view mode, int unit) {
    // Both state fields are set before the scene change, so the next scene starts with the new
    // choice.
    context_.state.select1 = std::to_string(unit);
    context_.state.page05Mode = std::string(mode);
    context_.runtime.scenes().gotoScene("words");
}

void LevelScene::tapHeart() {
    // Read afresh, because clearUnit may have removed the last bookmark since build decided to
    // show the heart.
    const engine::Json bookmarks = wordMarks::loadBookmarks(context_.tables, wordMarks::bookmarkFile(book()));
    if (wordMarks::bookmarkedNumbers(bookmarks).empty())
        return alert2(context_, kNoBookmarks);
    playBtnSound(context_);
    openWords("save", 1);
}

void LevelScene::toggleDeleteMode() {
    deleteMode_ = !deleteMode_;
    // The dimmed button and the red labels are what show that delete mode is on.
    deleteButton_.setAlpha(deleteMode_ ? 0.5 : 1);
    for (CoverParts& parts : covers_)
        parts.bookmarkLabel.setFillColor(deleteMode_ ? kDeleteLabelColor : Color::grey(kLabelGrey));
}

void LevelScene::askToClear(int unit) {
    // The button goes with the screen, and when the screen is drawn again meanwhile.
    context_.runtime.alerts().show(
        "提示", "確定刪除此單字本的書籤及熟悉度嗎 ?", {"NO", "YES"},
        deleteButton_.lifetime().wrap([this, unit](const engine::AlertEvent& answer) {
            // Answers count from 1 in the order of the buttons, so 2 is YES; any other answer
            // changes nothing.
            if (answer.index == 2)
                clearUnit(unit);
        }));
}

// Changes the stored marks first, then the figures and the drawn parts, so the list keeps its
// scroll position and delete mode stays on for the next unit.
void LevelScene::clearUnit(int unit) {
    level::clearUnitMarks(context_.tables, book(), unit);
    level::UnitFigures& figures = units_[static_cast<std::size_t>(unit - 1)];
    figures.bookmarks = 0;
    figures.familiarity = {};
    CoverParts& parts = covers_[static_cast<std::size_t>(unit - 1)];
    parts.bookmarkLabel.setText("");
    parts.bar.setVisible(false);
    for (const engine::DisplayObject& segment : parts.segments)
        segment.setVisible(false);
    // Must come after the figures are zeroed, as anyMarks reads units_. deleteMode_ keeps its
    // value, but with no marks left openUnit opens each unit normally.
    if (!anyMarks()) {
        deleteBacking_.setVisible(false);
        deleteButton_.setVisible(false);
    }
}

bool LevelScene::anyMarks() const {
    for (const level::UnitFigures& figures : units_) {
        if (figures.hasMarks())
            return true;
    }
    return false;
}

} // namespace

// The new scene is still empty; its objects are created when show gets the will phase.
std::unique_ptr<engine::Scene> makeLevel(AppContext& context) {
    return std::make_unique<LevelScene>(context);
}

} // namespace app
