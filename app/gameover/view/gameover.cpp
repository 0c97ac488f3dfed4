#include "app/gameover/view/gameover.h"

#include "app/StoredKeys.h"
#include "app/gameover/usageCount.h"
#include "app/gameover/view/gameoverParts.h"
#include "app/lib/score.h"
#include "app/lib/scoreHistory.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/saveProgress.h"
#include "app/view/Theme.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace app {

namespace {

using gameover::addText;

constexpr double kFontSize = 19;
constexpr double kCardWidth = 310;
constexpr double kCardHeight = 225; // not scaled with s
constexpr double kCircleWidth = 126;
constexpr double kCountUpDelayMs = 1000;
constexpr double kCountUpStepMs = 100;
constexpr std::string_view kAllQuestionsLabel = "所有試題";
constexpr std::string_view kHistoryNotSaved = "本次成績無法存入成績統計";

const engine::Color kRightColour = engine::Color::bytes(85, 182, 224);
const engine::Color kWrongColour = engine::Color::bytes(238, 139, 147);
const engine::Color kStarColour = engine::Color::bytes(245, 204, 99);
const engine::Color kStarLossColour = engine::Color::bytes(245, 99, 113);

std::string labelOf(const std::variant<int, std::string>& select2) {
    if (const auto* text = std::get_if<std::string>(&select2))
        return *text;
    return std::to_string(std::get<int>(select2));
}

std::string numberText(double value) {
    return engine::KeyStore::textFromNumber(value);
}

class GameoverScene : public engine::Scene {
  public:
    explicit GameoverScene(AppContext& context) : context_(context) {}

    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will) {
            build();
        } else if (auto previous = context_.runtime.scenes().previousName()) {
            context_.runtime.scenes().removeScene(*previous);
        }
    }

    void hide(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will)
            cancelCountUp();
    }

  private:
    void build();
    void endResumableQuiz();
    void addHeaderBand();
    void addButtons(double y);
    void recordHistory();
    void startCountUp(double from);
    void cancelCountUp();

    bool dark() const { return isDark(context_.state); }
    // The plain text grey.
    double grey() const { return dark() ? 0.7 : 0.55; }
    engine::Display& display() { return context_.runtime.display(); }

    AppContext& context_;
    std::optional<engine::TimerId> delayTimer_;
    std::optional<engine::TimerId> stepTimer_;
    engine::Text starCountText_;
    engine::DisplayObject starBar_;
};

void GameoverScene::build() {
    AppState& state = context_.state;
    const double s = context_.s();
    const double top = state.topBgY0 + state.topBgY;
    const engine::Group group = view();
    group.removeChildren();
    state.previousPage = "level1";

    endResumableQuiz();
    addHeaderBand();

    const std::string label = labelOf(state.select2);
    addTopBar(context_,
              label == kAllQuestionsLabel ? state.select1 + " " + label : label + " " + state.select1, 160,
              group);

    const auto elapsed = static_cast<long long>(
        std::floor(context_.runtime.clock().millisSinceLaunch() / 1000) - state.quizStartTime);
    engine::Text time = addText(context_, group, elapsedTimeText(elapsed), 160, 0, kFontSize * 0.84, false,
                                engine::Color::grey(1));
    time.setAnchorY(0);
    time.setY(top + 18 * s);
    const double timeCentre = time.y() + time.height() / 2;

    const double cardY = timeCentre + (s > 1 ? 83 : 90 * s) + kCardHeight / 2;
    engine::DisplayObject card = display().newImage(group, "images/rectBg.png", kCardWidth, kCardHeight);
    card.setPosition(160, cardY);

    const double circleHeight = 130 * s;
    double circleY = timeCentre + 90 * s;
    if (s > 1) {
        time.setY(top + 6 * s);
        circleY = time.y() + time.height() / 2 + 78 * s;
    }
    engine::DisplayObject circle =
        display().newImage(group, "images/gameoverCircle.png", kCircleWidth, circleHeight);
    circle.setPosition(160, circleY);

    engine::DisplayObject word1 = display().newImage(group, "images/gameoverWord1.png", 48.5, 15.5 * s);
    word1.setPosition(160, circleY - 0.28 * circleHeight);
    engine::DisplayObject word2 = display().newImage(group, "images/gameoverWord2.png", 21.5, 16.5 * s);
    word2.setPosition(160 + 0.32 * kCircleWidth, circleY - 0.144 * circleHeight);

    const int score = quizScore(state.rightNum, state.wrongNum);
    addText(context_, group, std::to_string(score), 160, circleY + 0.026 * circleHeight, 43, true,
            dark() ? engine::Color::bytes(233, 234, 236) : engine::Color::bytes(67, 79, 225));

    const engine::Color countGrey = engine::Color::grey(dark() ? 0.75 : grey());
    const double rightY = cardY + 0.01 * kCardHeight;
    const double wrongY = cardY + 0.17 * kCardHeight;
    const double starY = cardY + 0.33 * kCardHeight;
    engine::DisplayObject rightIcon = display().newImage(group, "images/circled2.png", 12.5, 12.5 * s);
    rightIcon.setPosition(80, rightY);
    rightIcon.setAlpha(0.93);
    rightIcon.setFillColor(kRightColour);
    engine::DisplayObject wrongIcon = display().newImage(group, "images/wrong2.png", 12.3, 12.3 * s);
    wrongIcon.setPosition(80, wrongY);
    wrongIcon.setAlpha(0.93);
    wrongIcon.setFillColor(kWrongColour);
    addText(context_, group, std::to_string(state.rightNum), 230, rightY - 14 * s, 14, false, countGrey, 1);
    addText(context_, group, std::to_string(state.wrongNum), 230, wrongY - 14 * s, 14, false, countGrey, 1);

    addText(context_, group, praiseOf(score), 160, cardY - 0.15 * kCardHeight, kFontSize * 0.8, false,
            engine::Color::grey(dark() ? 0.85 : grey() - 0.1));

    addButtons(cardY + kCardHeight / 2 + (s < 1 ? 25.5 : 17.5) * s);
    recordHistory();

    const bool loss = state.addStar < 0;
    const engine::Color changeColour = loss ? kStarLossColour : kStarColour;
    addText(context_, group, std::to_string(std::abs(state.addStar)), 246, starY, kFontSize * 0.85, true,
            changeColour, 0);
    addText(context_, group, loss ? "-" : "+", 244, loss ? starY - 0.5 : starY, kFontSize * 0.8, true,
            changeColour, 1);

    engine::DisplayObject star = display().newImage(group, starIconFile(context_.keys), 17, 17 * s);
    star.setPosition(80, starY);
    star.setAlpha(0.9);

    const double before = state.gameoverStarCount.chosen;
    const double all = state.gameoverStarCountAll.chosen;
    starCountText_ = addText(context_, group, numberText(before) + "/" + numberText(all), 230, starY - 14 * s,
                             13.5, false, countGrey, 1);

    const auto questions = static_cast<double>(state.quizArray.size());
    gameover::addBar(context_, group, rightY, barPercent(state.rightNum, questions), kRightColour);
    gameover::addBar(context_, group, wrongY, barPercent(state.wrongNum, questions), kWrongColour);
    starBar_ = gameover::addBar(context_, group, starY, barPercent(before, all), kStarColour);

    // A retry or review starts from the new count; the screen catches up step by step.
    state.gameoverStarCount.chosen += state.addStar;
    startCountUp(before);

    if (dark()) {
        card.setFillColor(engine::Color::bytes(63, 75, 91));
        circle.setFillColor(engine::Color::bytes(63, 75, 91));
        word1.setFillColor(engine::Color::grey(0.9));
        word2.setFillColor(engine::Color::grey(0.9));
    }

    countUsage(context_);
}

void GameoverScene::endResumableQuiz() {
    context_.state.continueQuizMode = false;
    // continueQuizArray.json stays: the next quiz's resume overwrites it.
    for (auto name : {keys::kContinueQuizFile, keys::kWrongQuizArrayFile, keys::kRepliedOptionsFile,
                      keys::kContinueQuizSequenceFile})
        context_.tables.writeTableFile(nullptr, name);
}

void GameoverScene::addHeaderBand() {
    const AppState& state = context_.state;
    const double top = state.topBgY0 + state.topBgY;
    engine::DisplayObject band = display().newRect(view(), 160, top + 80, 320, 160);
    if (dark()) {
        band.setFillColor(kDarkBarColor);
        return;
    }
    band.setFillColor(themeColor(state));
    engine::Line line = display().newLine(view(), 0, top, 320, top);
    line.setStrokeColor(engine::Color::grey(1, 0.5));
    line.setStrokeWidth(0.5);
}

void GameoverScene::addButtons(double y) {
    AppState& state = context_.state;
    auto& scenes = context_.runtime.scenes();
    const engine::Color darkFill{37 / 255.0 * 1.1, 53 / 255.0 * 1.1, 78 / 255.0 * 1.1, 1};
    const engine::Color themeFill = dark() ? darkFill : themeColor(state);
    const engine::Color white = engine::Color::grey(1);
    const auto x = [](int i) { return 160 + (i - 2) * 320.0 / 3; };

    gameover::addPill(context_, view(), "返 回", x(1), y, themeFill, white,
                      [this, &scenes] { scenes.gotoScene(context_.state.previousPage.value_or("level1")); });

    const bool canReview = !state.wrongQuizArray.empty();
    auto review = gameover::addPill(context_, view(), "錯誤複習", x(2), y,
                                    engine::Color::grey(dark() ? 0.2 : 0.8588235294117647),
                                    engine::Color::grey(dark() ? 0.75 : 0.49), [this, &scenes] {
                                        context_.state.quizArray = context_.state.wrongQuizArray;
                                        scenes.gotoScene("quiz");
                                    });
    if (!canReview) {
        review.button.setEnabled(false);
        review.button.setAlpha(0.3);
        review.label.setAlpha(0.4);
    }

    gameover::addPill(context_, view(), "再次測驗", x(3), y, themeFill, white,
                      [&scenes] { scenes.gotoScene("quiz"); });
}

void GameoverScene::recordHistory() {
    const AppState& state = context_.state;
    HistoryEntry entry;
    entry.n = labelOf(state.select2);
    entry.w = state.wrongNum;
    entry.r = state.rightNum;
    entry.t = historyTime(context_.runtime.clock().localTime());
    if (entry.r + entry.w > 0 &&
        !appendHistory(context_.tables, historyKey(state.select0, state.select1), entry))
        alert2(context_, kHistoryNotSaved);
}

void GameoverScene::startCountUp(double from) {
    const int change = context_.state.addStar;
    if (change == 0)
        return;
    auto& timers = context_.runtime.timers();
    const double all = context_.state.gameoverStarCountAll.chosen;
    engine::TimerOptions delay;
    delay.owner = view().lifetime();
    delayTimer_ = timers.performWithDelay(
        kCountUpDelayMs,
        [this, &timers, from, all, change](const engine::TimerEvent&) {
            delayTimer_.reset();
            engine::TimerOptions steps;
            steps.owner = view().lifetime();
            steps.iterations = std::abs(change);
            stepTimer_ = timers.performWithDelay(
                kCountUpStepMs,
                [this, from, all, step = change > 0 ? 1 : -1](const engine::TimerEvent& event) {
                    const double counter = from + step * event.count;
                    starCountText_.setText(numberText(counter) + "/" + numberText(all));
                    gameover::setBarPercent(starBar_, barPercent(counter, all));
                },
                steps);
        },
        delay);
}

void GameoverScene::cancelCountUp() {
    auto& timers = context_.runtime.timers();
    for (auto* timer : {&delayTimer_, &stepTimer_}) {
        if (*timer)
            timers.cancel(**timer);
        timer->reset();
    }
}

} // namespace

std::unique_ptr<engine::Scene> makeGameover(AppContext& context) {
    return std::make_unique<GameoverScene>(context);
}

} // namespace app
