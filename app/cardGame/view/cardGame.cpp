/*
 * Runs the card game scene from the choice of difficulty to the end panel. Before the scene
 * appears it clears its view and builds either the chooser or, when the app state already names a
 * valid level, the board. The chooser writes the level to that state and builds the board in the
 * same view, without changing scene. The best time is read once per board, and a win is judged
 * against that reading before the end panel offers another game or the way back.
 */
#include "app/cardGame/view/cardGame.h"

#include "app/cardGame/CardRecords.h"
#include "app/cardGame/view/CardBoardView.h"
#include "app/cardGame/view/endPanel.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/menuBtn.h"
#include "app/lib/view/sceneSteps.h"
#include "app/lib/view/touchAreas.h"
#include "app/view/Theme.h"

#include <array>
#include <optional>
#include <string_view>

namespace app {

namespace {

constexpr std::string_view kSceneName = "cardGame";
// Left behind by the scenes that lead here; they are built afresh when next visited.
constexpr std::array<std::string_view, 4> kScenesLeftBehind = {"covermenu", "words", "words1", "level0"};
constexpr double kPrizeWidth = 44;
constexpr double kPrizeIconSize = 24;
constexpr double kChooserWidth = 220;
constexpr double kChooserHeight = 230;

class CardGameScene : public engine::Scene {
  public:
    explicit CardGameScene(AppContext& context) : context_(context) {
        context_.state.previousPage = "UI_setting1";
    }

    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will) {
            // The view is emptied first because this phase builds everything anew; otherwise a
            // second visit would stack a new board on the old one.
            view().removeChildren();
            if (level())
                buildBoard();
            else
                showChooser();
            return;
        }
        printSceneAndRemovePrevious(context_);
        for (std::string_view name : kScenesLeftBehind)
            context_.runtime.scenes().removeScene(name);
    }

  private:
    std::optional<CardLevel> level() const {
        // An unset cardLv and a number cardLevelOf does not know both give nullopt, and both lead
        // to the chooser.
        return context_.state.cardLv ? cardLevelOf(*context_.state.cardLv) : std::nullopt;
    }
    void goBack() { context_.runtime.scenes().gotoScene(context_.state.previousPage.value_or("")); }
    void showChooser();
    void buildBoard();
    void addPrizeButton(double best);
    void won(const CardLevel& level, double seconds);

    AppContext& context_;
    std::optional<CardBoardView> board_;
    // The best time as it stood when the board was built, 0 for none; won() compares against this
    // value.
    double bestAtBuild_ = 0;
};

void CardGameScene::showChooser() {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const double x = context_.config.content.centreX;
    const double middle = context_.config.content.height / 2;
    engine::Group chooser = display.newGroup(view());
    addBackdrop(context_, chooser, {0, 0, 0, 0.5}, [this] { goBack(); });

    engine::DisplayObject panel =
        display.newRoundedRect(chooser, x, middle, kChooserWidth, kChooserHeight * s, 10);
    panel.setFillColor(themeBackground(context_.state.mainBgColor));
    // Without this, a touch on the panel beside the buttons could reach the backdrop and leave the
    // scene.
    swallowTouches(panel);

    engine::TextOptions title;
    title.text = "選擇難度";
    title.x = x;
    title.y = middle - 88 * s;
    title.font = std::string(engine::kSystemFontBold);
    title.fontSize = 18;
    display.newText(chooser, title).setFillColor(engine::Color::grey(isDark(context_.state) ? 0.9 : 0.15));

    for (int cardLv = 1; cardLv <= 3; ++cardLv) {
        const CardLevel choice = *cardLevelOf(cardLv);
        // The middle choice sits 20 * s below the centre and the others 55 * s from it, giving
        // offsets of -35, 20 and 75 times s under the title at -88 * s.
        menuBtn(
            context_, choice.label, x, middle + (cardLv - 2) * 55 * s + 20 * s, 160, 44,
            [this, chooser, cardLv] {
                // The level must be stored before buildBoard(), which reads it back through
                // level() and dereferences the result unchecked.
                context_.state.cardLv = cardLv;
                chooser.removeSelf();
                buildBoard();
            },
            chooser);
    }
}

void CardGameScene::buildBoard() {
    const CardLevel chosen = *level();
    const engine::Group group = view();
    bestAtBuild_ = bestTime(context_.keys, chosen);
    engine::Random& random = context_.runtime.random();
    // The seed has to be set before the deal; it is in whole seconds, so two boards built within
    // the same second start from the same seed.
    random.seed(static_cast<std::uint64_t>(context_.runtime.clock().epochSeconds()));
    CardBoard board(dealCards(chosen.pairs(), random));

    addTopBar(context_, chosen.label, 160, group);
    backBtn(
        context_, [this](const engine::ButtonEvent&) { goBack(); }, group);
    addPrizeButton(bestAtBuild_);
    // The callback keeps its own copy of the level, since the local one is gone by the time the
    // game is won.
    board_.emplace(context_, group, chosen, std::move(board),
                   [this, chosen](double seconds) { won(chosen, seconds); });
}

void CardGameScene::addPrizeButton(double best) {
    if (best == 0)
        return;
    const AppState& state = context_.state;
    const double x = context_.config.content.width - kPrizeWidth / 2;
    const double y = state.topBgY0 + state.topBgY / 2;
    // The alert's time is captured here, so a new best set on this board shows in it only after
    // the next build.
    addTapArea(context_, view(), "bestTime", x, y, kPrizeWidth, state.topBgY - 1, themeColor(state),
               [this, best] {
                   context_.runtime.alerts().show("提示", "最快紀錄：" + timeText(best) + " 秒", {"OK"});
               });
    engine::DisplayObject icon =
        context_.runtime.display().newImage(view(), "images/prize.png", kPrizeIconSize, kPrizeIconSize);
    icon.setPosition(x, y);
}

void CardGameScene::won(const CardLevel& level, double seconds) {
    // The result is recorded first because the panel needs to know whether it is a new best.
    const FinishedGame game = recordFinishedGame(context_.keys, level, bestAtBuild_, seconds);
    // Playing again keeps the difficulty: cardLv stays in the app state and nothing here clears
    // it.
    showEndPanel(
        context_, view(), level, game, [this] { reloadScene(context_, kSceneName); }, [this] { goBack(); });
}

} // namespace

std::unique_ptr<engine::Scene> makeCardGame(AppContext& context) {
    return std::make_unique<CardGameScene>(context);
}

} // namespace app
