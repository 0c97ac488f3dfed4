/*
 * Shows the edition's subjects as a scrolling list and stores the one picked before leading to the
 * home scene. show() builds the page in the will phase: build() copies the subjects, reads the
 * stored one and sets up the table, whose callbacks use drawRow() to paint a row and pick() to
 * take a touch. pick() writes the key first and changes scene after that. An edition with a single
 * subject skips the choice: the page is moved off screen and a timer makes the pick.
 */
#include "app/covermenu/view/covermenu.h"

#include "app/StoredKeys.h"
#include "app/covermenu/SubjectList.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/view/Theme.h"
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using engine::Color;

constexpr double kRowHeight = 44; // × s
constexpr double kSubjectSize = 14.5;
constexpr double kSubjectLeft = 10;
constexpr double kSubjectWrap = 302;
constexpr double kCodeRight = 310;
// Out of sight while a lone subject is picked by itself.
constexpr double kAwayX = 400;
constexpr double kLonePickDelayMs = 100;
constexpr std::string_view kSubjectNotSaved = "科目無法儲存，請再試一次";

class Covermenu : public engine::Scene {
  public:
    // The context is kept by reference, so it has to outlive the scene.
    explicit Covermenu(AppContext& context) : context_(context) {}

    void show(engine::ScenePhase phase) override;

  private:
    bool dark() const { return isDarkTheme(context_.state.mainBgColor); }
    void build();
    void drawRow(const engine::RowRenderEvent& event);
    void pick(const std::string& subject);

    AppContext& context_;
    std::vector<std::string> subjects_;
    std::string stored_;
    // The table view may report a touch as "tap" or "release"; the first one decides.
    bool picked_ = false;
};

void Covermenu::show(engine::ScenePhase phase) {
    auto& scenes = context_.runtime.scenes();
    if (phase == engine::ScenePhase::will) {
        // Only a picker that opens a run has no home scene behind it.
        if (context_.state.select0.empty())
            context_.state.previousPage.reset();
        else
            context_.state.previousPage = "level0";
        build();
    } else if (auto previous = scenes.previousName()) {
        scenes.removeScene(*previous);
    }
}

void Covermenu::build() {
    auto& state = context_.state;
    auto& runtime = context_.runtime;
    const double s = context_.s();
    // Both are set before the table exists, because drawRow() and the touch callback index into
    // subjects_ and drawRow() compares with stored_.
    subjects_ = state.editionRecord.input_titleText;
    stored_ = context_.keys.readKey(keys::kSelect0);

    addTopBar(context_, state.editionRecord.input_appTitle, 160, view());

    const double top = state.topBgY0 + state.topBgY + 0.5;
    engine::TableViewOptions options;
    options.scroll.top = top;
    options.scroll.height = 480 - top - state.bottomHeight;
    options.onRowRender = [this](const engine::RowRenderEvent& event) { drawRow(event); };
    // Row indexes start at 1, hence the minus 1 here and in drawRow().
    options.onRowTouch = [this](const engine::RowTouchEvent& event) {
        if (event.phase == engine::RowPhase::tap || event.phase == engine::RowPhase::release)
            pick(subjects_[static_cast<std::size_t>(event.index - 1)]);
    };
    auto table = engine::newTableView(runtime, view(), options);

    engine::RowOptions row;
    row.height = kRowHeight * s;
    row.rowColor = Color{1, 1, 1, 0};
    row.rowColorOver =
        dark() ? Color::grey(0.5, 0.3) : Color{state.rgb1 * 0.8, state.rgb2 * 0.8, state.rgb3 * 0.8, 0.2};
    // The line's grey follows the background: |0.23 - 1.15 * mainBgColor| gives 0.23 at 0 and 0.92
    // at 1.
    row.lineColor = Color::grey(std::abs(1 - 1.15 * state.mainBgColor - 0.77));
    for (std::size_t i = 0; i < subjects_.size(); ++i)
        table.insertRow(row);

    // Drawn once here rather than with the row, which is drawn again each time it scrolls back.
    if (std::find(subjects_.begin(), subjects_.end(), stored_) != subjects_.end())
        backBtn(
            context_, [this](const engine::ButtonEvent&) { context_.runtime.scenes().gotoScene("level0"); },
            view());

    // Row 8 still fits the first screen, so scrolling starts from row 9. An unlisted subject
    // counts as row 1 and leaves the list at its top.
    if (int row = storedSubjectRow(subjects_, stored_); row > kSubjectRowsInView)
        table.scrollToIndex(row, 10);

    if (subjects_.size() == 1) {
        auto scene = view();
        // The content is 320 wide, so a shift of 400 takes the whole page out of sight.
        scene.setX(kAwayX);
        engine::TimerOptions timer;
        timer.owner = scene.lifetime();
        // The pick is put off rather than made here, since build() runs inside show() and pick()
        // changes scene.
        runtime.timers().performWithDelay(
            kLonePickDelayMs, [this](const engine::TimerEvent&) { pick(subjects_.front()); }, timer);
    }
}

void Covermenu::drawRow(const engine::RowRenderEvent& event) {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const std::string& subject = subjects_[static_cast<std::size_t>(event.index - 1)];
    // The text contrasts with the background: grey 0.86 when mainBgColor is 0, 0.14 when it is 1.
    const double grey = std::abs(0.86 - state.mainBgColor);

    if (subject == stored_) {
        auto band = display.newRect(event.row, event.width / 2, event.height / 2, 320, event.height);
        band.setFillColor(dark() ? Color{0.4, 0.55, 0.65, 0.18} : themeColor(state, 0.2));
    }

    engine::TextOptions text;
    text.text = subject;
    text.x = kSubjectLeft;
    text.y = event.height / 2;
    text.width = kSubjectWrap;
    text.fontSize = kSubjectSize;
    engine::Text label = display.newText(event.row, text);
    label.setAnchorX(0);
    label.setFillColor(Color::grey(grey, 0.8));

    const auto& banks = state.editionRecord.input_level0ccc;
    if (context_.isDesktop() && banks.size() > 1) {
        // The first bank of the subject that has a code supplies it, so 國文 shows cn1. A subject
        // without one gets just its name.
        auto bank = std::find_if(banks.begin(), banks.end(),
                                 [&](const BankEntry& entry) { return entry.B == subject && entry.P; });
        if (bank != banks.end()) {
            engine::TextOptions code = text;
            code.text = *bank->P;
            code.x = kCodeRight;
            code.width = 0;
            engine::Text codeText = display.newText(event.row, code);
            codeText.setAnchorX(1);
            codeText.setFillColor(Color::grey(grey, 0.3));
        }
    }
}

void Covermenu::pick(const std::string& subject) {
    if (picked_)
        return;
    // The home scene reads the subject from its key: a pick that is not stored would only lead
    // back here, so the picker stays and says so.
    auto& keys = context_.keys;
    // A failed write still passes if the key already holds this subject, as when the stored one is
    // picked again. Otherwise picked_ stays false, so the next tap can try again.
    if (!keys.writeKey(keys::kSelect0, subject) && keys.readKey(keys::kSelect0) != subject) {
        view().setX(0); // a lone subject's picker was out of sight
        alert2(context_, kSubjectNotSaved);
        return;
    }
    // Set before gotoScene(), so a release that follows a tap finds the pick decided and returns.
    picked_ = true;
    context_.state.select0 = subject;
    context_.runtime.scenes().gotoScene("level0");
}

} // namespace

std::unique_ptr<engine::Scene> makeCovermenu(AppContext& context) {
    return std::make_unique<Covermenu>(context);
}

} // namespace app
