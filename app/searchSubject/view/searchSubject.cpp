/*
 * Runs a search field over a table of results, refilling both state.bookList and the table on each
 * edit. Table rows carry no data of their own: drawRow and choose look the bank up in
 * state.bookList by row index, so list and rows must be changed together. The query outlives the
 * scene through the key store, written when the scene starts to hide and searched again after the
 * next build.
 */
#include "app/searchSubject/view/searchSubject.h"

#include "app/StoredKeys.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/sceneSteps.h"
#include "app/searchSubject/BankSearch.h"
#include "app/view/Theme.h"
#include "engine/native/TextInput.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"

#include <cmath>
#include <string>

namespace app {

namespace {

using engine::Color;

constexpr std::string_view kTitle = "搜尋科目";
constexpr std::string_view kPrompt = "請輸入科目名稱或編號";
constexpr double kStripHeight = 40; // × s, under the title bar
constexpr double kRowHeight = 40;
constexpr double kListFriction = 0.84;
constexpr double kRowTextLeft = 11;
constexpr double kRowTextSize = 14;
constexpr double kPromptLeft = 46;
constexpr double kClearX = 301.5;
constexpr double kFieldX = 165;
// The stored query is searched once the scene stands.
constexpr double kStoredSearchDelayMs = 40;

class SearchSubject : public engine::Scene {
  public:
    // The back button reads previousPage when it is released, so this value decides where it leads
    // unless something changes it meanwhile.
    explicit SearchSubject(AppContext& context) : context_(context) {
        context_.state.previousPage = "level0";
    }

    // Everything is built before the scene appears; the scene it replaces is removed only in the
    // later phase.
    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will)
            build();
        else
            removePreviousScene(context_);
    }

    void hide(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will)
            context_.keys.writeKey(keys::kSearchSubjectText, field_.text());
    }

  private:
    void build();
    void addStrip(double fieldY);
    void addField(double fieldY);
    void addList(double top);
    void search();
    void showEmpty();
    void drawRow(const engine::RowRenderEvent& event);
    void choose(int index);

    AppContext& context_;
    engine::TextInput field_;
    engine::Text prompt_;
    engine::Button clear_;
    engine::TableView table_;
};

// The order matters: the stored query's search uses the table, the prompt and the clear button, so
// all three must exist before it is scheduled.
void SearchSubject::build() {
    AppState& state = context_.state;
    // With topBgY0 + topBgY = 60 and s = 1, the strip ends at 100 and the field is centred at 80.
    const double stripBottom = state.topBgY0 + state.topBgY + kStripHeight * context_.s();
    const double fieldY = stripBottom - kStripHeight * context_.s() / 2;
    addStrip(fieldY);
    // Holds every candidate until the first search replaces it; no rows are inserted for them.
    state.bookList = searchCandidates(state.editionRecord.input_level0ccc);
    addList(stripBottom);
    addField(fieldY);

    const std::string stored = context_.keys.readKey(keys::kSearchSubjectText);
    // A stored "0" stands for no query, and the field is then left untouched.
    if (stored != "0") {
        field_.setText(stored);
        engine::TimerOptions timer;
        // The callback captures this scene, so the timer is tied to the lifetime of its view.
        timer.owner = view().lifetime();
        context_.runtime.timers().performWithDelay(
            kStoredSearchDelayMs, [this](const engine::TimerEvent&) { search(); }, timer);
    }
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) {
            context_.runtime.scenes().gotoScene(context_.state.previousPage.value_or("level0"));
        },
        view());
}

void SearchSubject::addStrip(double fieldY) {
    const AppState& state = context_.state;
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const bool dark = isDark(state);
    // Undoes the halving in build to get the strip's lower edge back: 80 + 20 = 100 when s is 1.
    const double stripBottom = fieldY + kStripHeight * s / 2;
    // Centred at half its own height, the rectangle reaches from y 0 down to stripBottom. It
    // therefore also lies behind the title bar, which is added after it.
    auto strip = display.newRect(view(), 160, stripBottom / 2, 320, stripBottom);
    strip.setFillColor(dark ? kDarkBarColor : themeColor(state));
    addTopBar(context_, kTitle, 160, view());
    auto icon = display.newImage(view(), "DIC/images/img_search.png", 20.8 * s, 20.8 * s);
    if (icon) {
        icon.setPosition(20, fieldY);
        icon.setAlpha(dark ? 0.6 : 0.85);
    }
}

void SearchSubject::addList(double top) {
    engine::TableViewOptions options;
    options.scroll.top = top;
    // Fills the space down to the bottom area: with top 100 and a bottomHeight of 50, the list is
    // 330 high.
    options.scroll.height = 480 - context_.state.bottomHeight - top;
    options.scroll.friction = kListFriction;
    options.onRowRender = [this](const engine::RowRenderEvent& event) { drawRow(event); };
    options.onRowTouch = [this](const engine::RowTouchEvent& event) {
        // Either phase counts as a choice; the other row phases are ignored.
        if (event.phase == engine::RowPhase::tap || event.phase == engine::RowPhase::release)
            choose(event.index);
    };
    table_ = engine::newTableView(context_.runtime, view(), options);
}

void SearchSubject::addField(double fieldY) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    auto back = display.newRoundedRect(view(), kFieldX, fieldY, 249, 26 * s, 5);
    back.setFillColor(Color::grey(1));

    field_ = context_.runtime.native().newTextField(view(), kFieldX, fieldY, 245, 26 * s);
    field_.setId("searchSubjectField");
    field_.setFontSize(18);
    field_.setHasBackground(false);
    field_.setTextColor(Color::grey(0.2));
    // Each edit searches at once. Submitting or leaving the field only gives up the keyboard
    // focus, since the results are already up to date.
    field_.setListener([this](const engine::UserInputEvent& event) {
        if (event.phase == engine::UserInputPhase::editing)
            search();
        else if (event.phase == engine::UserInputPhase::submitted ||
                 event.phase == engine::UserInputPhase::ended)
            context_.runtime.native().clearKeyboardFocus();
    });

    engine::TextOptions prompt;
    prompt.text = std::string(kPrompt);
    prompt.x = kPromptLeft;
    prompt.y = fieldY;
    prompt.fontSize = 14;
    prompt_ = display.newText(view(), prompt);
    // Anchored at its left end, so the text starts at x 46, just inside the field, whose left edge
    // is at 165 - 122.5 = 42.5.
    prompt_.setAnchorX(0);
    prompt_.setFillColor(Color::grey(0.7));

    engine::ButtonOptions clear;
    clear.id = "searchSubjectClear";
    clear.x = kClearX;
    clear.y = fieldY;
    clear.width = 40;
    clear.height = 40 * s;
    clear.defaultFile = "DIC/images/delete.png";
    clear.overFile = "DIC/images/delete1.png";
    // showEmpty is called directly, so the reset does not depend on the listener hearing of a text
    // set by code. Focus then returns to the field for the next query.
    clear.onRelease = [this](const engine::ButtonEvent&) {
        field_.setText("");
        showEmpty();
        context_.runtime.native().setKeyboardFocus(field_);
    };
    clear_ = engine::newButton(context_.runtime, view(), clear);
    clear_.setAlpha(0);
}

// The state for an empty field: no rows, no clear button, prompt visible. state.bookList is left
// as it was.
void SearchSubject::showEmpty() {
    table_.deleteAllRows();
    clear_.setAlpha(0);
    prompt_.setAlpha(1);
}

void SearchSubject::search() {
    const std::string& typed = field_.text();
    if (typed.empty()) {
        showEmpty();
        return;
    }
    clear_.setAlpha(1);
    // Old rows go before the list is replaced: a row 8 drawn against a new list of 3 banks would
    // index past its end.
    table_.deleteAllRows();
    prompt_.setAlpha(0);

    AppState& state = context_.state;
    // Starts from the full candidates each time, not from the last results, so deleting a
    // character can bring banks back.
    state.bookList = searchBanks(searchCandidates(state.editionRecord.input_level0ccc), typed);
    engine::RowOptions row;
    row.height = kRowHeight;
    row.rowColor = Color{1, 1, 1, 0};
    row.rowColorOver = Color::grey(0.2);
    row.lineColor = Color::grey(0.5, 0.35);
    // The rows are alike and get their text in drawRow, which is why bookList is already filled
    // here.
    for (std::size_t i = 0; i < state.bookList.size(); ++i)
        table_.insertRow(row);
}

void SearchSubject::drawRow(const engine::RowRenderEvent& event) {
    const AppState& state = context_.state;
    // Row indexes count from 1 and the list from 0. The index must belong to a row inserted for
    // the current list.
    const BankEntry& bank = state.bookList[static_cast<std::size_t>(event.index - 1)];
    engine::TextOptions text;
    text.text = resultRowText(bank, state.editionRecord.input_subjectEnding);
    text.x = kRowTextLeft;
    text.y = event.height / 2;
    text.fontSize = kRowTextSize;
    engine::Text label = context_.runtime.display().newText(event.row, text);
    label.setAnchorX(0);
    // Keeps the text apart from the background: a mainBgColor of 0.95 gives 0 (black), one of 0.1
    // gives 0.85.
    label.setFillColor(Color::grey(std::abs(0.95 - state.mainBgColor)));
}

// Passes the choice to the next scene through the shared state: the 1-based position within the
// filtered bookList, the name and the subject. An absent name or subject becomes an empty string.
void SearchSubject::choose(int index) {
    AppState& state = context_.state;
    const BankEntry& bank = state.bookList[static_cast<std::size_t>(index - 1)];
    state.select11 = index;
    state.select1 = bank.C.value_or("");
    state.select0 = bank.B.value_or("");
    // On the desktop the subject is also written to the key store; elsewhere it stays in the state
    // alone.
    if (context_.isDesktop())
        context_.keys.writeKey(keys::kSelect0, state.select0);
    context_.runtime.scenes().gotoScene("level1");
}

} // namespace

std::unique_ptr<engine::Scene> makeSearchSubject(AppContext& context) {
    return std::make_unique<SearchSubject>(context);
}

} // namespace app
