/*
 * Loads the questions of the chosen bank, builds the list view with its title bar, list and
 * buttons, and turns a tapped row into a quiz. The will phase of show() runs load() and then
 * build(), which lists the papers, counts their marks and draws the view; the drawing code reads
 * what those earlier steps leave in the members. A tap goes from onRowTouch() through chooseRow()
 * to startRow(), which hands the quiz over in the shared app state and opens the quiz scene. Rows
 * count from 0 here, with row 0 for all papers and row n for the nth listed paper, while table
 * events and the star figures count from 1.
 */
#include "app/level1/view/level1.h"

#include "app/StoredKeys.h"
#include "app/level1/DataChecks.h"
#include "app/level1/PaperChoices.h"
#include "app/level1/UserBankRows.h"
#include "app/level1/view/dataAlerts.h"
#include "app/level1/view/level1Scene.h"
#include "app/level1/view/userBankMenu.h"
#include "app/lib/FitText.h"
#include "app/lib/questionMarks.h"
#include "app/lib/quizlist/startQuiz.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/lib/yearCount.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr std::string_view kContinueLabel = "繼 續 測 驗";
constexpr std::string_view kNoHistory = "目前沒有紀錄";
constexpr double kContinueHeight = 44;
constexpr double kTitleMaxWidth = 220;
constexpr int kTitleShrinkSteps = 12;
constexpr double kScrollDelayMs = 10;

// The make-up of the Fandoral mock test, asked before it starts.
std::string mockTestMakeUp(const std::string& bank) {
    const std::string pad = "\u3000";
    std::string text = pad + "法規是非題 10 題\n" + pad + "法規選擇題 10 題\n" + pad + "標誌是非題 10 題\n" +
                       pad + "標誌選擇題 10 題\n";
    // The four lines above make 40 questions, and this bank's ten situational ones bring it to 50.
    // The text already ends in a line break, so the extra one for other banks leaves a blank line
    // before the total.
    if (bank == "機車")
        return text + pad + "情境選擇題 10 題\n" + pad + "共 50 題";
    return text + "\n" + pad + "共 40 題";
}

// Removes the list and builds it again, after the alert that nothing was left to play.
void reloadWithEmptyQuizAlert(AppContext& context) {
    // Works from the context alone, because the scene removed here is the one whose startRow()
    // made the call.
    auto& scenes = context.runtime.scenes();
    scenes.removeScene("level1");
    context.runtime.alerts().show(std::string(kEmptyQuizTitle), std::string(kEmptyQuizMessage),
                                  {std::string(kEmptyQuizButton)});
    scenes.gotoScene("level1");
}

} // namespace

std::unique_ptr<engine::Scene> makeLevel1(AppContext& context) {
    return std::make_unique<Level1Scene>(context);
}

void Level1Scene::show(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::will) {
        load();
        build();
        return;
    }
    // The previous scene is removed in the later phase, once this list has been loaded and built.
    auto& scenes = context_.runtime.scenes();
    if (auto previous = scenes.previousName())
        scenes.removeScene(*previous);
}

void Level1Scene::load() {
    auto& state = context_.state;
    state.previousPage = "level0";
    // Called for its effect on the stored keys, which the question loading below reads; the result
    // is not needed.
    repairedYearCount(context_.keys);
    paperQuestions_ =
        examinationQuestions(state, context_.keys, context_.bankTexts, context_.runtime.console());
    // Needs the loaded questions, since it adds the user's banks to the same map, and has to come
    // before build(), which lists from both that map and ccc.
    mergeUserBanks(state, context_.tables, paperQuestions_);
    // The shuffles of the quiz list draw from here.
    context_.runtime.random().seed(static_cast<std::uint64_t>(context_.runtime.clock().epochSeconds()));
}

void Level1Scene::build() {
    auto& state = context_.state;
    rowTapLock_ = false;
    // The bank rows need their titles before listPapers() takes its entries from ccc.
    giveBankTitles(state.ccc, state, context_.tables);
    state.gameoverStarCount = {};
    state.gameoverStarCountAll = {};
    state.quizArray = {};
    // Scales with the screen but stops at 49: a scale of 0.9 gives 46.8, while 1 would give 52 and
    // is cut to 49.
    rowHeight_ = std::min(52 * context_.s(), 49.0);

    // Stays empty off the desktop. The dismissed keys are read once, when the lambda is made, so a
    // key dismissed later takes effect at the next build.
    PaperInspector checkData;
    if (context_.isDesktop())
        checkData = [this, dismissed = dataChecks::dismissedKeys(context_.tables)](
                        const std::string& paperKey, const QuestionList& questions) {
            dataAlerts::raiseProblems(context_, dismissed, paperKey, questions);
        };
    listed_ = listPapers(state.ccc, paperQuestions_, state, checkData);
    // Must follow every change to listed_, as the lenders belong to exactly these papers;
    // startRow() passes both on together.
    lenders_ = lendersOf(listed_, state.keptLenders);
    countFigures();

    addTitle();
    // The button comes first because its height, 0 when there is none, is taken off the list's
    // height.
    addList(addContinueButton());
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) {
            context_.runtime.scenes().gotoScene(context_.state.previousPage.value_or("level0"));
        },
        view());
    addHistoryIcon();
    scrollToRememberedRow();
    if (context_.isDesktop())
        resumeOnDesktop();
}

void Level1Scene::countFigures() {
    marks::QuestionMarks stored;
    stored.pastExam = marks::loadMarks(context_.documents, marks::MarkFile::hearts);
    stored.saveProgress = marks::loadMarks(context_.documents, marks::MarkFile::stars);
    stored.notebook = marks::loadMarks(context_.documents, marks::MarkFile::notes);
    // Qualified because the member of the same name hides the free function inside the class.
    figures_ = app::countFigures(listed_.paperLists, stored);
    marks::writeBackStars(context_.documents);
}

void Level1Scene::addTitle() {
    const auto& state = context_.state;
    addTopBar(context_, "", 160, view());
    engine::TextOptions options;
    options.text = state.select1;
    options.x = 160;
    options.y = state.topBgY0 + state.topBgY / 2;
    options.fontSize = 16;
    engine::Text title = context_.runtime.display().newText(view(), options);
    title.setFillColor(1, 1, 1);
    // The width can be measured only after a size is set, so the test changes the title itself;
    // the outer call then settles the size that was chosen, whichever was tried last. Twelve steps
    // of 0.5 take 16 down to 10 at the lowest.
    title.setFontSize(shrinkFontSize(title.fontSize(), 0.5, kTitleShrinkSteps, [&](double size) {
        title.setFontSize(size);
        return title.width() > kTitleMaxWidth;
    }));
}

double Level1Scene::addContinueButton() {
    const auto& state = context_.state;
    if (!showsContinueButton(context_.tables.readTableFile(keys::kContinueQuizFile), state))
        return 0;
    // Shrinks on small scales but never exceeds 44.
    const double height = std::min(kContinueHeight * context_.s(), kContinueHeight);
    const bool dark = isDark(state);
    const engine::Color colour = dark ? kDarkBarColor : themeColor(state);
    engine::ButtonOptions options;
    options.x = 160;
    // y is the centre, so the lower edge rests on the bottom area. With a bottom height of 50 and
    // a button of 44 the centre is 408 and the button spans 386 to 430; the list then ends at 386.
    options.y = 480 - state.bottomHeight - height / 2;
    options.width = 320;
    options.height = height;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = colour;
    options.fillColorOver = {colour.r * 0.8, colour.g * 0.8, colour.b * 0.8, 1};
    options.label = std::string(kContinueLabel);
    options.fontSize = 15;
    options.labelColor = options.labelColorOver = engine::Color::grey(1);
    options.onRelease = [this](const engine::ButtonEvent&) {
        // Set before the scene change, so that the quiz scene finds the flag when it opens.
        context_.state.continueQuizMode = true;
        context_.runtime.scenes().gotoScene("quiz");
    };
    engine::Button button = engine::newButton(context_.runtime, view(), options);
    if (dark)
        button.setAlpha(0.8);
    return height;
}

void Level1Scene::addList(double continueHeight) {
    const auto& state = context_.state;
    const double s = context_.s();
    engine::TableViewOptions options;
    options.scroll.left = 0;
    options.scroll.top = state.topBgY0 + state.topBgY + 1 * s;
    options.scroll.width = 320;
    // Top and height add up to 480 less the bottom area and the button, so the list ends where the
    // button begins. The gap of 1 * s under the title bar is in both and cancels out.
    options.scroll.height = 480 - state.topBgY0 - state.topBgY - state.bottomHeight - continueHeight - 1 * s;
    options.onRowRender = [this](const engine::RowRenderEvent& event) { drawRow(event); };
    options.onRowTouch = [this](const engine::RowTouchEvent& event) { onRowTouch(event); };
    list_ = engine::newTableView(context_.runtime, view(), options);

    engine::RowOptions row;
    row.height = rowHeight_;
    row.rowColor = {1, 1, 1, 0};
    row.rowColorOver = isDark(state)
                           ? engine::Color::grey(0.5, 0.3)
                           : engine::Color{state.rgb1 * 0.8, state.rgb2 * 0.8, state.rgb3 * 0.8, 0.2};
    // Hiding row 0 by height rather than leaving it out keeps row n on the nth paper for all
    // banks, which the taps and the remembered row rely on.
    for (int i = 0; i < numRows(); ++i) {
        // The own banks have no all-papers row: it stays, without height.
        row.height = i == 0 && listsOwnBanks(state) ? 0 : rowHeight_;
        list_.insertRow(row);
    }
}

int Level1Scene::numRows() const {
    // With no own bank there is nothing to show, not even the hidden row. Otherwise three papers
    // give four rows, and an empty list still has its all-papers row.
    if (listed_.visiblePapers.empty() && listsOwnBanks(context_.state))
        return 0;
    return static_cast<int>(listed_.visiblePapers.size()) + 1;
}

std::function<void(bool)> Level1Scene::rowTapLockSetter() {
    return view().lifetime().wrap([this](bool locked) { rowTapLock_ = locked; });
}

void Level1Scene::addHistoryIcon() {
    const auto& state = context_.state;
    // The custom subject gets its add button in place of the history icon.
    if (isCustomSubject(state))
        return userBanks::addNewBankButton(context_, view(), rowTapLockSetter());
    const bool history = hasHistory(context_.tables.readTableFile(keys::kStatisticsFile), state);
    const double y = state.topBgY0 + state.topBgY / 2;
    engine::DisplayObject icon =
        context_.runtime.display().newImage(view(), "images/statisticsIcon.png", 20, 18 * context_.s());
    icon.setPosition(298, y);
    icon.setAlpha(history ? 0.9 : 0.4);

    engine::ButtonOptions options;
    options.x = 298;
    options.y = y;
    options.width = 44;
    options.height = state.topBgY - 1;
    options.shape = engine::ButtonShape::rect;
    // Almost transparent: the button serves as a touch area wider than the icon, and is there
    // without history too, so that a tap can be answered with the alert.
    options.fillColor = engine::Color::grey(1, 0.01);
    options.fillColorOver = engine::Color::grey(0.5, 0.3);
    options.onRelease = [this](const engine::ButtonEvent&) {
        // Asked again at the tap: the history may have changed since the icon was drawn.
        if (hasHistory(context_.tables.readTableFile(keys::kStatisticsFile), context_.state))
            context_.runtime.scenes().gotoScene("statistics");
        else
            alert2(context_, kNoHistory);
    };
    engine::newButton(context_.runtime, view(), options);
}

void Level1Scene::scrollToRememberedRow() {
    auto& state = context_.state;
    const int remembered =
        rememberedRow(context_.tables.readTableFile(keys::kSelect2File), rememberedRowKey(state));
    // Stored even when no scrolling follows, because resumeOnDesktop() reads it back as an int.
    state.select2 = remembered;
    auto top = scrollTopRow(remembered, numRows());
    if (!top)
        return;
    // The timer captures a copy of the list handle and the row, not the scene, and is tied to the
    // view's lifetime. It fires once.
    engine::TableView list = list_;
    const int row = *top;
    context_.runtime.timers().performWithDelay(
        kScrollDelayMs, [list, row](const engine::TimerEvent&) { list.scrollToIndex(row, 0); },
        {1, view().lifetime(), ""});
}

void Level1Scene::resumeOnDesktop() {
    auto& state = context_.state;
    auto& scenes = context_.runtime.scenes();
    // Resumes only on arrival from level0; coming back from a quiz or another scene shows the
    // list.
    if (scenes.previousName() != "level0")
        return;
    // std::get throws if select2 holds another type, so scrollToRememberedRow() must have run
    // first.
    const int remembered = std::get<int>(state.select2);
    auto check = desktopResume(state.LLLLL, remembered, static_cast<int>(listed_.visiblePapers.size()));
    if (!check.requested)
        return;
    if (!check.resume) {
        // The saved paper is no longer listed: forget the record and show the list.
        state.LLLLL = engine::Json::object();
        context_.tables.writeTableFile(*state.LLLLL, keys::kLLLLLFile);
        return;
    }
    state.select222 = check.resume->select222;
    scenes.removeScene("level0");
    const int row = check.resume->row;
    // Keeps the star figures for the quiz before it starts, without waiting for the row to be
    // drawn. The figures count from 1, so row 0 is passed as 1; the row has to be a listed one.
    recordStarFigures(row + 1, *rowCounts(figures_, row + 1));
    startRow(row);
}

void Level1Scene::onRowTouch(const engine::RowTouchEvent& event) {
    // Tap and release both choose a row, and other phases are ignored. The lock keeps taps from
    // reaching the rows while a menu or dialog holds it.
    if (rowTapLock_ || (event.phase != engine::RowPhase::tap && event.phase != engine::RowPhase::release))
        return;
    chooseRow(event.index - 1);
}

void Level1Scene::chooseRow(int row) {
    auto& state = context_.state;
    state.select2 = row;
    state.select222 = row;
    // Remembered before the mock test question below, so a NO still leaves this row as the last
    // chosen one.
    rememberRow(row);
    if (row != 0 || !isEdition(state, Edition::Fandoral))
        return startRow(row);
    context_.runtime.alerts().show(std::string(kMockTestLabel), mockTestMakeUp(state.select1), {"NO", "YES"},
                                   view().lifetime().wrap([this, row](const engine::AlertEvent& answer) {
                                       // Answers count from 1 in the order of the labels, so 2 is
                                       // YES. The wrapper ties the answer to the view's lifetime.
                                       if (answer.index == 2)
                                           startRow(row);
                                   }));
}

void Level1Scene::rememberRow(int row) {
    // The table is read afresh and rewritten with this bank's row set under its own key, rather
    // than built from the row alone.
    context_.tables.writeTableFile(withRememberedRow(context_.tables.readTableFile(keys::kSelect2File),
                                                     rememberedRowKey(context_.state), row),
                                   keys::kSelect2File);
}

void Level1Scene::startRow(int row, QuizFilter filter) {
    // The lenders go in as a plain pointer; lenders_ keeps them alive while the quiz is put
    // together.
    QuizChoice choice{row, filter, listed_.visiblePapers, listed_.paperLists, lenders_.get()};
    QuizServices services{context_.documents, context_.runtime.random(), context_.runtime.console()};
    QuizStart start = startQuiz(choice, context_.state, services);
    // An empty start is never handed over: the player gets the alert and a rebuilt list instead of
    // a quiz without questions.
    if (start.empty())
        return reloadWithEmptyQuizAlert(context_);
    // The quiz goes into the shared state before the scene change, as gotoScene() is given nothing
    // but a name.
    handOverQuiz(start, context_.state);
    context_.runtime.scenes().gotoScene("quiz");
}

} // namespace app
