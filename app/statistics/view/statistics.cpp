/*
 * Shows the stored quiz results of the chosen bank as a scrolling list and lets the user clear
 * them after a confirmation. Each time the scene is about to appear, build reads the history into
 * entries_ and inserts one blank row per entry; the table then calls drawRow to fill a row from
 * the entry at its position. The list and the table must therefore stay in step, which is why
 * clearing empties both.
 */
#include "app/statistics/view/statistics.h"

#include "app/lib/quizlist/startQuiz.h"
#include "app/lib/score.h"
#include "app/lib/scoreHistory.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"

#include <cmath>
#include <string>
#include <vector>

namespace app {

namespace {

constexpr std::string_view kClearFailed = "紀錄無法清除，請再試一次";

class StatisticsScene : public engine::Scene {
  public:
    explicit StatisticsScene(AppContext& context) : context_(context) {}

    // The content is built before the scene appears; the scene it came from is removed only in the
    // other phase, when there is one.
    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will) {
            build();
        } else if (auto previous = context_.runtime.scenes().previousName()) {
            context_.runtime.scenes().removeScene(*previous);
        }
    }

  private:
    void build();
    void addClearButton();
    void drawRow(const engine::RowRenderEvent& event) const;
    engine::Text addText(const engine::Group& row, const std::string& text, double x, double y,
                         double fontSize, double anchorX, double wrapWidth = 0) const;

    // Worked out from the current selection on every call, so reading and clearing address the
    // same history as long as the selection stays put.
    std::string key() const { return historyKey(context_.state.select0, context_.state.select1); }

    AppContext& context_;
    // Row n of the table shows element n - 1.
    std::vector<HistoryEntry> entries_;
    engine::TableView table_;
};

void StatisticsScene::build() {
    AppState& state = context_.state;
    auto& scenes = context_.runtime.scenes();
    const engine::Group group = view();
    // The same scene object can be shown again, and without this the new views would pile up on
    // the old ones.
    group.removeChildren();
    // The back key handler reads this as well, so the key and the on-screen button go to the same
    // scene.
    state.previousPage = "level1";
    entries_ = readHistory(context_.tables, key());

    addTopBar(context_, "成績統計", 160, group);
    backBtn(
        context_,
        [this, &scenes](const engine::ButtonEvent&) {
            scenes.gotoScene(context_.state.previousPage.value_or("level1"));
        },
        group);
    addClearButton();

    const double top = state.topBgY0 + state.topBgY;
    engine::TableViewOptions options;
    options.scroll.left = 0;
    options.scroll.top = top;
    options.scroll.width = 320;
    // The table fills what the top bar and the bottom room leave of the 480 units: with a top of
    // 53 and a bottom room of 44 it is 383 high.
    options.scroll.height = 480 - state.bottomHeight - top;
    options.onRowRender = [this](const engine::RowRenderEvent& event) { drawRow(event); };
    table_ = engine::newTableView(context_.runtime, group, options);

    engine::RowOptions row;
    row.height = 54 * context_.s();
    row.rowColor = {1, 1, 1, 0};
    // A pressed row gets the theme colour at 80% brightness, mostly transparent; at rest the row
    // is fully transparent and shows the background.
    row.rowColorOver = {state.rgb1 * 0.8, state.rgb2 * 0.8, state.rgb3 * 0.8, 0.2};
    for (std::size_t i = 0; i < entries_.size(); ++i)
        table_.insertRow(row);
}

void StatisticsScene::addClearButton() {
    topBarTextBtn(
        context_, "清除紀錄",
        [this](const engine::ButtonEvent&) {
            roundedAlert(context_, "提示", "是否要清除紀錄 ?", view(), [this] {
                // The list stays while the file still holds it.
                if (!clearHistory(context_.tables, key())) {
                    alert2(context_, kClearFailed);
                    return;
                }
                // The rows go before the entries they are drawn from.
                table_.deleteAllRows();
                entries_.clear();
            });
        },
        view());
}

// The position is set again after the anchor, so x means the left edge for an anchor of 0 and the
// right edge for 1.
engine::Text StatisticsScene::addText(const engine::Group& row, const std::string& text, double x, double y,
                                      double fontSize, double anchorX, double wrapWidth) const {
    engine::TextOptions options;
    options.text = text;
    options.x = x;
    options.y = y;
    options.fontSize = fontSize;
    options.width = wrapWidth;
    engine::Text drawn = context_.runtime.display().newText(row, options);
    drawn.setAnchorX(anchorX);
    drawn.setX(x);
    return drawn;
}

void StatisticsScene::drawRow(const engine::RowRenderEvent& event) const {
    // Row numbers start at 1. A number outside the entries, such as any row once the list is
    // cleared, draws nothing.
    if (event.index < 1 || static_cast<std::size_t>(event.index) > entries_.size())
        return;
    const HistoryEntry& entry = entries_[static_cast<std::size_t>(event.index) - 1];
    const double background = context_.state.mainBgColor;
    const bool dark = isDark(context_.state);
    const double s = context_.s();
    const double h = event.height;
    auto& display = context_.runtime.display();

    // A random quiz shows its label unchanged; any other name gets the past-paper suffix, so "113"
    // reads "113考古題".
    const std::string label = entry.n == kRandomQuizLabel ? entry.n : entry.n + "考古題";
    // The grey follows the background to keep contrast: 0.14 on the light theme's 1, and 0.81 on
    // the dark theme's 0.05.
    addText(event.row, label, 13.2, 0.3 * h, 16 * 0.88, 0, 310)
        .setFillColor(engine::Color::grey(std::abs(0.86 - background)));
    addText(event.row, entry.t, 14, 0.75 * h, 16 * 0.6, 0)
        .setFillColor(engine::Color::grey(1 - std::abs(0.6 - background)));

    engine::DisplayObject right = display.newImage(event.row, "images/circled2.png", 12.5, 12.5 * s);
    right.setPosition(200, 0.5 * h);
    right.setAlpha(0.93);
    right.setFillColor(engine::Color::bytes(85, 182, 224, 0.9));
    engine::DisplayObject wrong = display.newImage(event.row, "images/wrong2.png", 12.3, 12.3 * s);
    wrong.setPosition(240, 0.5 * h);
    wrong.setAlpha(0.93);
    wrong.setFillColor(engine::Color::bytes(236, 116, 126, 0.9));

    // Near black (0.05) on the light theme and near white (0.9) on the dark one, with the dark
    // theme's figures more opaque.
    const engine::Color figures = engine::Color::grey(std::abs(1 - background - 0.05), dark ? 0.85 : 0.65);
    addText(event.row, std::to_string(entry.r), 211, 0.5 * h, 14, 0).setFillColor(figures);
    addText(event.row, std::to_string(entry.w), 251, 0.5 * h, 14, 0).setFillColor(figures);
    // Anchored at its right edge, so "5%" and "100%" line up at 316.
    addText(event.row, std::to_string(quizScore(entry.r, entry.w)) + "%", 316, 0.5 * h, 16, 1)
        .setFillColor(figures);

    // Half a unit above the row's lower edge, so the line of width 1 stays inside the row.
    engine::Line line = display.newLine(event.row, 0, h - 0.5, 320, h - 0.5);
    line.setStrokeColor(engine::Color::grey(dark ? 0.28 : 0.91));
    line.setStrokeWidth(1);
}

} // namespace

std::unique_ptr<engine::Scene> makeStatistics(AppContext& context) {
    return std::make_unique<StatisticsScene>(context);
}

} // namespace app
