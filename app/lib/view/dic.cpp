/*
 * Lays a word search over a scene: a bar with a text field above a table that shows either past
 * searches or matching words. Edits in the field go through editingPress, which picks the mode and
 * refills the table; the table then asks drawRow for each row's content and reports presses to
 * touchRow. Row numbers mean nothing without mode_, history_ and hits_, so those three change
 * together with the rows. Opening a hit either plays its sound or stores the chosen word in the
 * app state and moves to another scene. The overlay lives exactly as long as its display group
 * keeps the backdrop's listener.
 */
#include "app/lib/view/dic.h"

#include "app/lib/dicHistory.h"
#include "app/lib/dicNotebook.h"
#include "app/lib/dicSearch.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"

#include <memory>
#include <vector>

namespace app::dic {

namespace {

using engine::Color;

constexpr double kBarHeight = 40;     // × s
constexpr double kHeadingHeight = 22; // × s
constexpr double kRowHeight = 56;     // × s
constexpr double kListFriction = 0.84;
// The wait between showing the activity indicator and starting the search for a tapped history
// entry.
constexpr double kHistoryDelayMs = 60;
// The factor of the list's font sizes.
constexpr double kTextScale = 1;
constexpr double kHeadwordSize = 16.8;
constexpr double kSpeechSize = 13;
constexpr double kBookNameSize = 9;
constexpr double kTranslationSize = 13.2;
constexpr double kTranslationWrap = 303;
constexpr double kTranslationShrink = 0.5;
// Ten steps of 0.5 take a translation from 13.2 down to 8.2 at the smallest.
constexpr int kTranslationShrinkSteps = 10;
constexpr double kRowLeft = 12;
constexpr Color kTypedColor{0.45, 0, 0, 0.85};
constexpr Color kHeadwordColor{0.1, 0.1, 0.1, 1};
constexpr Color kSpeechColor{0.6, 0.6, 0.6, 1};
constexpr Color kHeadingRowColor{1, 0.93, 0.84, 1};
constexpr Color kHeadingTextColor{0.95, 0.5, 0.05, 1};
constexpr std::string_view kBackLabel = "\n   返回   \n";
constexpr std::string_view kHint = "請輸入搜尋單字";
constexpr std::string_view kHeading = "搜尋紀錄";

// One open word search. The overlay's group owns it (through its backdrop's listener), so it goes
// with the group; every other callback holds it weakly.
class DicOverlay : public std::enable_shared_from_this<DicOverlay> {
  public:
    DicOverlay(AppContext& context, std::optional<std::string> folder)
        : context_(context), folder_(std::move(folder)), s_(context.s()) {}

    // Uses shared_from_this, so the object must already be owned by a shared_ptr when this runs,
    // as addDic arranges.
    engine::Group build(const engine::Group& parent);

  private:
    // Tells drawRow and touchRow which of the two vectors a row number refers to.
    enum class Mode { history, hits };

    engine::Display& display() { return context_.runtime.display(); }
    std::weak_ptr<DicOverlay> weak() { return weak_from_this(); }
    void addBar();
    void addList();
    void editingPress();
    void showHistory();
    void search(const std::string& typed);
    void insertWordRows(std::size_t count);
    void drawRow(const engine::RowRenderEvent& event);
    void drawHistoryRow(const engine::RowRenderEvent& event);
    void drawHit(const engine::RowRenderEvent& event, const DicHit& hit);
    void touchRow(const engine::RowTouchEvent& event);
    void openHistoryEntry(const std::string& headword);
    void openHit(const DicHit& hit);
    void clear();
    void close();
    engine::Text addText(const engine::Group& row, std::string text, double x, double y, double size,
                         Color colour, const std::string& font = std::string(engine::kSystemFont));

    AppContext& context_;
    std::optional<std::string> folder_;
    double s_;
    engine::Group group_;
    engine::TextInput field_;
    engine::Button clearButton_;
    engine::TableView list_;
    // Visible only in history mode with an empty history, when the table has no rows.
    engine::Text hint_;
    std::vector<std::string> history_;
    // Hit number i belongs to table row i + 1; emptied when the history is shown.
    std::vector<DicHit> hits_;
    // The text of the latest search, kept because rows are drawn later and need its length to
    // colour the matching start of the headword.
    std::string typed_;
    Mode mode_ = Mode::history;
};

// Puts the parts into the group from back to front: backdrop, list with its hint, then bar. The
// showHistory call has to come last, since it uses list_ and hint_ from addList and clearButton_
// from addBar, and needs the loaded history.
engine::Group DicOverlay::build(const engine::Group& parent) {
    const ContentSettings& content = context_.config.content;
    group_ = display().newGroup(parent);
    // Nothing beneath reacts while the search is open.
    engine::DisplayObject backdrop =
        display().newRect(group_, content.width / 2, content.height / 2, content.width, content.height);
    backdrop.setFillColor(Color::grey(1));
    // The captured pointer is not used in the body; it is there to own the overlay. Without it the
    // object would be destroyed as soon as addDic returned, and the weak callbacks would then do
    // nothing.
    backdrop.addTouchListener([self = shared_from_this()](const engine::TouchEvent&) { return true; });
    backdrop.addTapListener([](const engine::TapEvent&) { return true; });

    history_ = loadHistory(context_.tables);
    addList();
    addBar();
    showHistory();
    context_.viewState.dicGroup = group_;
    return group_;
}

void DicOverlay::addBar() {
    const AppState& state = context_.state;
    // The coloured rectangle starts at y = 0 so that it also fills the inset above the bar, while
    // the controls are centred in the bar proper. With topBgY0 = 20 and s = 1 the rectangle runs
    // from 0 to 60 and the controls sit at y = 40.
    const double barBottom = state.topBgY0 + kBarHeight * s_;
    const double y = state.topBgY0 + kBarHeight * s_ / 2;
    display()
        .newRect(group_, 160, barBottom / 2, 320, barBottom)
        .setFillColor(state.rgb1, state.rgb2, state.rgb3);

    engine::ButtonOptions back;
    back.id = "dicBack";
    back.x = 30;
    back.y = y;
    back.width = 60;
    back.height = kBarHeight * s_;
    back.label = std::string(kBackLabel);
    back.fontSize = 15;
    back.labelColor = Color::grey(1);
    back.labelColorOver = Color::grey(1, 0.5);
    // Locking the weak pointer keeps the overlay alive for the whole call, which matters because
    // close() releases its owner.
    back.onRelease = [self = weak()](const engine::ButtonEvent&) {
        if (auto overlay = self.lock())
            overlay->close();
    };
    engine::newButton(context_.runtime, group_, back);

    display().newImage(group_, "DIC/images/blank_searchbar_1.png", 250, 30 * s_).setPosition(183, y);
    field_ = context_.runtime.native().newTextField(group_, 170, y, 208, 28 * s_);
    field_.setId("dicField");
    field_.setFont("Helvetica.ttf");
    field_.setFontSize(18);
    // The search bar picture drawn just before serves as the field's background.
    field_.setHasBackground(false);
    field_.setTextColor(Color::grey(0.2));
    // Each edit refreshes the table at once; submitting or leaving the field only puts the
    // keyboard away, as the results are already there.
    field_.setListener([self = weak()](const engine::UserInputEvent& event) {
        auto overlay = self.lock();
        if (!overlay)
            return;
        if (event.phase == engine::UserInputPhase::editing)
            overlay->editingPress();
        else if (event.phase == engine::UserInputPhase::submitted ||
                 event.phase == engine::UserInputPhase::ended)
            overlay->context_.runtime.native().clearKeyboardFocus();
    });

    engine::ButtonOptions clear;
    clear.id = "dicClear";
    clear.x = 288;
    clear.y = y;
    clear.width = 40;
    clear.height = 40 * s_;
    clear.defaultFile = "DIC/images/delete.png";
    clear.overFile = "DIC/images/delete1.png";
    clear.onRelease = [self = weak()](const engine::ButtonEvent&) {
        if (auto overlay = self.lock())
            overlay->clear();
    };
    clearButton_ = engine::newButton(context_.runtime, group_, clear);
    // Stays hidden while the history shows; search() reveals it once there is text to clear.
    clearButton_.setVisible(false);
}

void DicOverlay::addList() {
    const AppState& state = context_.state;
    engine::TableViewOptions options;
    options.scroll.top = state.topBgY0 + kBarHeight * s_;
    // The list fills the space from the bar's lower edge to the bottom inset. With topBgY0 = 20, s
    // = 1 and bottomHeight = 50, top is 60 and height 370, so it ends at 430.
    options.scroll.height = 480 - state.bottomHeight - options.scroll.top;
    options.scroll.backgroundColor = Color::grey(1);
    options.scroll.friction = kListFriction;
    // Dragging the list puts the keyboard away, so that it does not cover the rows being scrolled.
    options.scroll.listener = [self = weak()](const engine::TouchEvent& event) {
        auto overlay = self.lock();
        if (overlay && event.phase == engine::TouchPhase::moved)
            overlay->context_.runtime.native().clearKeyboardFocus();
    };
    options.onRowRender = [self = weak()](const engine::RowRenderEvent& event) {
        if (auto overlay = self.lock())
            overlay->drawRow(event);
    };
    options.onRowTouch = [self = weak()](const engine::RowTouchEvent& event) {
        if (auto overlay = self.lock())
            overlay->touchRow(event);
    };
    list_ = engine::newTableView(context_.runtime, group_, options);

    engine::TextOptions hint;
    hint.text = std::string(kHint);
    hint.x = 160;
    // Centred in the list's area rather than on the screen.
    hint.y = options.scroll.top + options.scroll.height / 2;
    hint.fontSize = 16;
    hint.align = engine::TextAlign::center;
    hint_ = display().newText(group_, hint);
    hint_.setFillColor(Color::grey(0.6));
}

// The single entry point for a changed field, used by the field's listener and by the delayed call
// from openHistoryEntry. It reads the text from the field itself, so the field must be set before
// this is called.
void DicOverlay::editingPress() {
    const std::string& typed = field_.text();
    if (typed.empty())
        return showHistory();
    search(typed);
}

// Switches to history mode and rebuilds the table from history_. An empty history leaves the table
// without even a heading, and the hint takes its place.
void DicOverlay::showHistory() {
    mode_ = Mode::history;
    hits_.clear();
    list_.deleteAllRows();
    clearButton_.setVisible(false);
    hint_.setVisible(history_.empty());
    if (!history_.empty()) {
        engine::RowOptions heading;
        heading.height = kHeadingHeight * s_;
        heading.rowColor = kHeadingRowColor;
        heading.rowColorOver = kHeadingRowColor;
        // The heading goes in first and so takes row 1, which moves the entries to row 2 onwards;
        // drawHistoryRow and touchRow both subtract 2 to match.
        list_.insertRow(heading);
        insertWordRows(history_.size());
    }
    // Returns to the top, as the hits may have been scrolled down before the field was emptied.
    list_.setContentPosition(0);
}

// Replaces the rows with the words found for the typed text. The hits have to be stored before
// their rows are inserted, because drawRow looks each one up by row number. With no hits the table
// is simply empty, and the hint stays hidden.
void DicOverlay::search(const std::string& typed) {
    mode_ = Mode::hits;
    typed_ = typed;
    clearButton_.setVisible(true);
    list_.deleteAllRows();
    hint_.setVisible(false);
    hits_ = searchWords(typed, context_.state.allWords, folder_, wordFiles(context_.documents));
    insertWordRows(hits_.size());
}

// Rows of history entries and hits: no background of their own, the theme colour while pressed.
void DicOverlay::insertWordRows(std::size_t count) {
    engine::RowOptions row;
    row.height = kRowHeight * s_;
    row.rowColor = Color{1, 1, 1, 0};
    row.rowColorOver = Color{context_.state.rgb1, context_.state.rgb2, context_.state.rgb3, 1};
    for (std::size_t i = 0; i < count; ++i)
        list_.insertRow(row);
}

// Draws one line of text with x as its left edge and y as its vertical centre. Because of the left
// anchor, x plus the returned text's width is where the next piece on the same line can start.
engine::Text DicOverlay::addText(const engine::Group& row, std::string text, double x, double y, double size,
                                 Color colour, const std::string& font) {
    engine::TextOptions options;
    options.text = std::move(text);
    options.x = x;
    options.y = y;
    options.font = font;
    options.fontSize = size * kTextScale;
    engine::Text drawn = display().newText(row, options);
    drawn.setAnchor(0, 0.5);
    drawn.setFillColor(colour);
    return drawn;
}

// Rows are numbered from 1, so hit row 1 is hits_[0]. History mode allows one row more than there
// are entries, for the heading. Rows past these limits are left blank instead of reading beyond
// the vector.
void DicOverlay::drawRow(const engine::RowRenderEvent& event) {
    const auto index = static_cast<std::size_t>(event.index);
    if (mode_ == Mode::hits && index <= hits_.size())
        drawHit(event, hits_[index - 1]);
    else if (mode_ == Mode::history && index <= history_.size() + 1)
        drawHistoryRow(event);
}

void DicOverlay::drawHistoryRow(const engine::RowRenderEvent& event) {
    if (event.index == 1) {
        addText(event.row, std::string(kHeading), kRowLeft, event.height / 2, 13, kHeadingTextColor,
                std::string(engine::kSystemFontBold));
        return;
    }
    // Row 2 is the first entry: with three entries, rows 2, 3 and 4 draw history_[0], [1] and [2].
    addText(event.row, history_[static_cast<std::size_t>(event.index - 2)], kRowLeft, event.height / 2,
            kHeadwordSize, kHeadwordColor);
    // One unit high and centred half a unit above the lower edge, the separator fills the row's
    // last unit exactly.
    display().newImage(event.row, "DIC/images/home_line_1.png", 320, 1).setPosition(160, event.height - 0.5);
}

// Builds a row from two lines: headword, part of speech and book name or phonetic on the first,
// the translation below. Pieces on the first line are placed by the measured width of the piece
// before them, so they must be created from left to right.
void DicOverlay::drawHit(const engine::RowRenderEvent& event, const DicHit& hit) {
    const double firstLine = 17 * s_;
    // With "app" typed, the length 3 splits "apple" into "app" in the typed colour and "le" in the
    // normal one. The length counts bytes, not characters.
    const HeadwordParts parts = splitHeadword(hit.word.vocabulary_name, typed_.size());
    engine::Text typed = addText(event.row, parts.typed, kRowLeft, firstLine, kHeadwordSize, kTypedColor);
    engine::Text rest =
        addText(event.row, parts.rest, kRowLeft + typed.width(), firstLine, kHeadwordSize, kHeadwordColor);

    std::string speech = hit.word.speech_name;
    // A row shows either the book name or the phonetic, never both; the phonetic appears only when
    // the book has no name.
    if (hit.book.book_name) {
        engine::Text name =
            addText(event.row, *hit.book.book_name, 320 - 8, firstLine, kBookNameSize, kSpeechColor);
        // Replaces the left anchor set by addText, so the name ends at x = 312 and grows to the
        // left.
        name.setAnchor(1, 0.5);
    } else if (!hit.word.phonetic.empty()) {
        speech = hit.word.phonetic + "   " + speech;
    }
    // Since the rest of the headword is anchored at its left, its x plus width is its right edge;
    // the part of speech follows 8 units later.
    addText(event.row, speech, rest.x() + rest.width() + 8, firstLine, kSpeechSize, kSpeechColor);

    engine::TextOptions translation;
    translation.text = hit.word.word_translation;
    translation.x = kRowLeft;
    translation.y = 30 * s_;
    translation.width = kTranslationWrap;
    translation.fontSize = kTranslationSize * kTextScale;
    engine::Text line = display().newText(event.row, translation);
    // Anchored at its top left corner, so extra wrapped lines and size changes move only the lower
    // edge.
    line.setAnchor(0, 0);
    line.setFillColor(kHeadwordColor);
    // Shrinks the font until the wrapped text takes at most 60 percent of the row, 33.6 units for
    // a row of 56. The step limit ends the loop for texts that are still too tall, which then keep
    // the size 8.2.
    for (int step = 0; step < kTranslationShrinkSteps && line.height() > 0.6 * event.height; ++step)
        line.setFontSize(line.fontSize() - kTranslationShrink);
    display().newImage(event.row, "DIC/images/home_line_1.png", 320, 1).setPosition(160, event.height - 0.5);
}

void DicOverlay::touchRow(const engine::RowTouchEvent& event) {
    // Other phases of a press are ignored, so that a row acts only once the finger has completed
    // its press.
    if (event.phase != engine::RowPhase::tap && event.phase != engine::RowPhase::release)
        return;
    const auto index = static_cast<std::size_t>(event.index);
    if (mode_ == Mode::hits && index <= hits_.size())
        return openHit(hits_[index - 1]);
    // Row 1 is the heading and does nothing. Testing index >= 2 first also keeps the unsigned
    // subtraction from wrapping round.
    if (mode_ == Mode::history && index >= 2 && index - 2 < history_.size())
        openHistoryEntry(history_[index - 2]);
}

// Puts the old headword into the field and searches for it as though it had been typed. The search
// runs from a timer rather than here, so the activity indicator is switched on before the search
// begins and goes off once it has finished.
void DicOverlay::openHistoryEntry(const std::string& headword) {
    field_.setText(headword);
    context_.runtime.system().setActivityIndicator(true);
    engine::TimerOptions options;
    // Ties the timer to the lifetime of the overlay's group.
    options.owner = group_.lifetime();
    context_.runtime.timers().performWithDelay(
        kHistoryDelayMs,
        [self = weak()](const engine::TimerEvent&) {
            if (auto overlay = self.lock()) {
                overlay->editingPress();
                overlay->context_.runtime.system().setActivityIndicator(false);
            }
        },
        options);
}

// A hit from the built-in book is only pronounced: the overlay stays open and the history is
// unchanged. A hit from another book is recorded in the history, and its book, unit and word are
// placed in the app state before the scene changes.
void DicOverlay::openHit(const DicHit& hit) {
    if (hit.book.book_path == kBuiltInBook)
        return wordsSound1(context_, hit.word.vocabulary_name);

    // The history grows when a word is opened, not when it is searched, so half-typed text never
    // gets in.
    putFirst(history_, hit.word.vocabulary_name);
    saveHistory(context_.tables, history_);

    AppState& state = context_.state;
    state.book_path = hit.book.book_path;
    // A word without a unit or a position in its unit counts as 0.
    state.selectUnitDic = static_cast<int>(hit.word.unit_number.value_or(0));
    state.selectWord = static_cast<int>(hit.word.unit_word_index.value_or(0));
    const std::optional<DicWordList> words = wordFiles(context_.documents)(hit.book);
    // If the book's word file cannot be had, the list is left empty and the scene change still
    // goes ahead.
    state.wordsDic = words ? unitWords(*words, state.selectUnitDic) : DicWordList{};
    // The text has to be read before the field is removed a few lines below.
    state.textFieldText1 = field_.text();
    context_.runtime.native().clearKeyboardFocus();
    field_.removeSelf();
    context_.runtime.scenes().gotoScene("words1");
}

// Shows the history directly instead of waiting for an editing event, then returns the focus to
// the field so that typing can go on.
void DicOverlay::clear() {
    field_.setText("");
    showHistory();
    context_.runtime.native().setKeyboardFocus(field_);
}

// Removing the group drops the backdrop's listener and with it the overlay's owner. The object
// survives to the end of this call only through the pointer the caller has locked, so the removal
// comes last and no member is used after it.
void DicOverlay::close() {
    context_.runtime.native().clearKeyboardFocus();
    context_.viewState.dicGroup = {};
    group_.removeSelf();
}

} // namespace

// The shared_ptr made here is temporary; by the time build returns, the backdrop's listener holds
// its own copy.
engine::Group addDic(AppContext& context, const engine::Group& parent, std::optional<std::string> folder) {
    return std::make_shared<DicOverlay>(context, std::move(folder))->build(parent);
}

void checkNotebook(AppContext& context, std::string_view folder, std::string_view key,
                   engine::DisplayObject indicator) {
    indicator.setAlpha(hasBookNote(context.tables, folder, key) ? 1 : 0);
}

// Returns silently for an empty headword and for one with a slash, a backslash or two dots in a
// row: "and/or" plays nothing.
void wordsSound1(AppContext& context, std::string_view headword) {
    // The headword names a resource file, so it may not lead out of the sound folder.
    if (headword.empty() || headword.find('/') != std::string_view::npos ||
        headword.find('\\') != std::string_view::npos || headword.find("..") != std::string_view::npos)
        return;
    auto& audio = context.runtime.audio();
    audio.play(audio.loadSound("data/sound/" + std::string(headword) + ".mp3"));
}

} // namespace app::dic
