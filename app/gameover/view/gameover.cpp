/*
 * Shows the result of a finished quiz: time taken, score, right and wrong counts, stars won or
 * lost, and buttons to go back, review the mistakes or try again. build() does the work in the
 * will phase, from the counts and arrays left in the shared state. It also ends the resumable
 * quiz, stores the result in the history, adds the stars to the running count and reports the
 * usage. The star count is drawn with its old value and then stepped to the new one by two timers,
 * which hide() cancels.
 */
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
const engine::Color kDarkCardColour = engine::Color::bytes(63, 75, 91);

// The label is either a number or a text; a number is written out in decimal, so 5 becomes "5".
std::string labelOf(const std::variant<int, std::string>& select2) {
    if (const auto* text = std::get_if<std::string>(&select2))
        return *text;
    return std::to_string(std::get<int>(select2));
}

std::string numberText(double value) {
    return engine::KeyStore::textFromNumber(value);
}

// Holds the handles that outlast build(): the timers and the two star displays they update. The
// context is kept by reference and has to outlive the scene.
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

    // The timer callbacks use this scene's text and bar, so they are stopped before the scene
    // leaves.
    void hide(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will)
            cancelCountUp();
    }

  private:
    // The y of the right, wrong and star rows of the card.
    struct CountRows {
        double rightY;
        double wrongY;
        double starY;
    };

    void build();
    void addTitle();
    engine::Text addElapsedTime();
    void addCard(double cardY);
    void addScoreCircle(engine::Text& time, double timeCentre);
    void addAnswerCounts(const CountRows& rows);
    void addStarCount(const CountRows& rows);
    void endResumableQuiz();
    void addHeaderBand();
    void addButtons(double y);
    void recordHistory();
    void startCountUp(double from);
    void cancelCountUp();

    bool dark() const { return isDark(context_.state); }
    // The plain text grey.
    double grey() const { return dark() ? 0.7 : 0.55; }
    engine::Color countGrey() const { return engine::Color::grey(dark() ? 0.75 : grey()); }
    double top() const { return context_.state.topBgY0 + context_.state.topBgY; }
    engine::Display& display() { return context_.runtime.display(); }

    AppContext& context_;
    // Set while the first wait is pending; emptied when it fires or is cancelled.
    std::optional<engine::TimerId> delayTimer_;
    std::optional<engine::TimerId> stepTimer_;
    // Filled by addStarCount() and changed later by the step timer, so addStarCount() has to run
    // before startCountUp().
    engine::Text starCountText_;
    engine::DisplayObject starBar_;
};

void GameoverScene::build() {
    AppState& state = context_.state;
    const double s = context_.s();
    view().removeChildren();
    state.previousPage = "level1";

    endResumableQuiz();
    addHeaderBand();
    addTitle();

    engine::Text time = addElapsedTime();
    // The time is anchored at its upper edge, so half its height is added to reach the centre.
    // This is taken before addScoreCircle() may move the time, so the card's place does not depend
    // on that move.
    const double timeCentre = time.y() + time.height() / 2;
    // The last term turns the card's upper edge into its centre. With s at 1 the edge is 90 below
    // the time's centre and cardY 202.5 below it; with s above 1 the gap is a fixed 83, giving
    // 195.5.
    const double cardY = timeCentre + (s > 1 ? 83 : 90 * s) + kCardHeight / 2;
    addCard(cardY);
    addScoreCircle(time, timeCentre);

    // With a height of 225 the rows lie 2.25, 38.25 and 74.25 below the card's centre. The count
    // methods share them so that icons, numbers and bars line up.
    const CountRows rows{cardY + 0.01 * kCardHeight, cardY + 0.17 * kCardHeight, cardY + 0.33 * kCardHeight};
    addAnswerCounts(rows);
    addText(context_, view(), praiseOf(quizScore(state.rightNum, state.wrongNum)), 160,
            cardY - 0.15 * kCardHeight, kFontSize * 0.8, false,
            engine::Color::grey(dark() ? 0.85 : grey() - 0.1));

    // The gap under the card is 17.5 with s at 1, 21 at 1.2 and about 23 at 0.9.
    addButtons(cardY + kCardHeight / 2 + (s < 1 ? 25.5 : 17.5) * s);
    recordHistory();
    // Reads gameoverStarCount as it was before this quiz, so it must come before the addition
    // below.
    addStarCount(rows);

    // A retry or review starts from the new count; the screen catches up step by step.
    const double before = state.gameoverStarCount.chosen;
    // The new count is in the state at once, so leaving during the animation loses no stars. The
    // old value travels to startCountUp() as an argument, since the state no longer has it.
    state.gameoverStarCount.chosen += state.addStar;
    startCountUp(before);

    countUsage(context_);
}

void GameoverScene::addTitle() {
    const AppState& state = context_.state;
    // The label for all questions goes after select1; any other goes before it, so 5 with 單選題
    // reads "5 單選題".
    const std::string label = labelOf(state.select2);
    addTopBar(context_,
              label == kAllQuestionsLabel ? state.select1 + " " + label : label + " " + state.select1, 160,
              view());
}

engine::Text GameoverScene::addElapsedTime() {
    const AppState& state = context_.state;
    // quizStartTime is in whole seconds since launch, the unit the clock is brought to here: 95400
    // ms with a start of 30 gives 95 - 30 = 65 seconds.
    const auto elapsed = static_cast<long long>(
        std::floor(context_.runtime.clock().millisSinceLaunch() / 1000) - state.quizStartTime);
    engine::Text time = addText(context_, view(), elapsedTimeText(elapsed), 160, 0, kFontSize * 0.84, false,
                                engine::Color::grey(1));
    // With the anchor at the upper edge, y is the top of the text, which build() and
    // addScoreCircle() count on when they add half the height.
    time.setAnchorY(0);
    time.setY(top() + 18 * context_.s());
    return time;
}

void GameoverScene::addCard(double cardY) {
    engine::DisplayObject card = display().newImage(view(), "images/rectBg.png", kCardWidth, kCardHeight);
    card.setPosition(160, cardY);
    if (dark())
        card.setFillColor(kDarkCardColour);
}

void GameoverScene::addScoreCircle(engine::Text& time, double timeCentre) {
    const AppState& state = context_.state;
    const double s = context_.s();
    const double circleHeight = 130 * s;
    // The circle is 130 * s high, so its upper edge lies 25 * s below the time's centre here, and
    // 13 * s below it in the tall layout.
    double circleY = timeCentre + 90 * s;
    // On tall screens the time moves up and the circle hangs below it.
    if (s > 1) {
        time.setY(top() + 6 * s);
        // Measured from the time's new place, so it must follow setY(). The timeCentre passed in
        // still describes the old place.
        circleY = time.y() + time.height() / 2 + 78 * s;
    }
    engine::DisplayObject circle =
        display().newImage(view(), "images/gameoverCircle.png", kCircleWidth, circleHeight);
    circle.setPosition(160, circleY);

    engine::DisplayObject word1 = display().newImage(view(), "images/gameoverWord1.png", 48.5, 15.5 * s);
    word1.setPosition(160, circleY - 0.28 * circleHeight);
    engine::DisplayObject word2 = display().newImage(view(), "images/gameoverWord2.png", 21.5, 16.5 * s);
    word2.setPosition(160 + 0.32 * kCircleWidth, circleY - 0.144 * circleHeight);
    if (dark()) {
        circle.setFillColor(kDarkCardColour);
        word1.setFillColor(engine::Color::grey(0.9));
        word2.setFillColor(engine::Color::grey(0.9));
    }

    // Worked out from the same two counts as the praise in build(), so number and words agree.
    const int score = quizScore(state.rightNum, state.wrongNum);
    addText(context_, view(), std::to_string(score), 160, circleY + 0.026 * circleHeight, 43, true,
            dark() ? engine::Color::bytes(233, 234, 236) : engine::Color::bytes(67, 79, 225));
}

void GameoverScene::addAnswerCounts(const CountRows& rows) {
    const AppState& state = context_.state;
    const double s = context_.s();
    const auto addIcon = [&](const char* file, double size, double y, const engine::Color& colour) {
        engine::DisplayObject icon = display().newImage(view(), file, size, size * s);
        icon.setPosition(80, y);
        icon.setAlpha(0.93);
        icon.setFillColor(colour);
    };
    addIcon("images/circled2.png", 12.5, rows.rightY, kRightColour);
    addIcon("images/wrong2.png", 12.3, rows.wrongY, kWrongColour);
    // The number sits 14 * s above the row's y, leaving the row's own height to the bar that
    // addStarCount() draws.
    addText(context_, view(), std::to_string(state.rightNum), 230, rows.rightY - 14 * s, 14, false,
            countGrey(), 1);
    addText(context_, view(), std::to_string(state.wrongNum), 230, rows.wrongY - 14 * s, 14, false,
            countGrey(), 1);
}

void GameoverScene::addStarCount(const CountRows& rows) {
    const AppState& state = context_.state;
    const double s = context_.s();
    const double starY = rows.starY;
    // Sign and amount are drawn apart, so the amount is made positive: -3 gives "-" and "3". A
    // change of 0 counts as a gain and shows "+" and "0".
    const bool loss = state.addStar < 0;
    const engine::Color changeColour = loss ? kStarLossColour : kStarColour;
    addText(context_, view(), std::to_string(std::abs(state.addStar)), 246, starY, kFontSize * 0.85, true,
            changeColour, 0);
    addText(context_, view(), loss ? "-" : "+", 244, loss ? starY - 0.5 : starY, kFontSize * 0.8, true,
            changeColour, 1);

    engine::DisplayObject star = display().newImage(view(), starIconFile(context_.keys), 17, 17 * s);
    star.setPosition(80, starY);
    star.setAlpha(0.9);

    const double before = state.gameoverStarCount.chosen;
    const double all = state.gameoverStarCountAll.chosen;
    starCountText_ = addText(context_, view(), numberText(before) + "/" + numberText(all), 230,
                             starY - 14 * s, 13.5, false, countGrey(), 1);

    // The right and wrong bars are measured against the number of questions, not of answers: with
    // 20 questions, 12 right and 5 wrong, they stand for 12 and 5 of 20, and the 3 unanswered fill
    // neither.
    const auto questions = static_cast<double>(state.quizArray.size());
    gameover::addBar(context_, view(), rows.rightY, barPercent(state.rightNum, questions), kRightColour);
    gameover::addBar(context_, view(), rows.wrongY, barPercent(state.wrongNum, questions), kWrongColour);
    starBar_ = gameover::addBar(context_, view(), starY, barPercent(before, all), kStarColour);
}

void GameoverScene::endResumableQuiz() {
    // Turned off together with the saved files below, so neither the state nor the disk still
    // offers the finished quiz for resuming.
    context_.state.continueQuizMode = false;
    // continueQuizArray.json stays: the next quiz's resume overwrites it.
    for (auto name : {keys::kContinueQuizFile, keys::kWrongQuizArrayFile, keys::kRepliedOptionsFile,
                      keys::kContinueQuizSequenceFile})
        context_.tables.writeTableFile(nullptr, name);
}

void GameoverScene::addHeaderBand() {
    const double bandTop = top();
    // The rectangle is placed by its centre, so adding 80, half its height, makes it start right
    // under the title bar.
    engine::DisplayObject band = display().newRect(view(), 160, bandTop + 80, 320, 160);
    if (dark()) {
        band.setFillColor(kDarkBarColor);
        return;
    }
    band.setFillColor(themeColor(context_.state));
    engine::Line line = display().newLine(view(), 0, bandTop, 320, bandTop);
    line.setStrokeColor(engine::Color::grey(1, 0.5));
    line.setStrokeWidth(0.5);
}

void GameoverScene::addButtons(double y) {
    AppState& state = context_.state;
    auto& scenes = context_.runtime.scenes();
    const engine::Color darkFill{37 / 255.0 * 1.1, 53 / 255.0 * 1.1, 78 / 255.0 * 1.1, 1};
    const engine::Color themeFill = dark() ? darkFill : themeColor(state);
    const engine::Color white = engine::Color::grey(1);
    // Centres of three equal columns of the 320 width: about 53.3, 160 and 266.7 for i from 1 to
    // 3.
    const auto x = [](int i) { return 160 + (i - 2) * 320.0 / 3; };

    // The callbacks run after this method has returned. Capturing scenes is still valid, because
    // it refers to the runtime's own object and not to a local one.
    gameover::addPill(context_, view(), "返 回", x(1), y, themeFill, white,
                      [this, &scenes] { scenes.gotoScene(context_.state.previousPage.value_or("level1")); });

    const bool canReview = !state.wrongQuizArray.empty();
    auto review = gameover::addPill(context_, view(), "錯誤複習", x(2), y,
                                    engine::Color::grey(dark() ? 0.2 : 0.8588235294117647),
                                    engine::Color::grey(dark() ? 0.75 : 0.49), [this, &scenes] {
                                        // The wrong questions replace the quiz's list before the
                                        // scene changes. The retry button further down leaves
                                        // quizArray as it is.
                                        context_.state.quizArray = context_.state.wrongQuizArray;
                                        scenes.gotoScene("quiz");
                                    });
    // With no wrong answers a review would start on an empty list, so the button is switched off
    // and faded.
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
    // A quiz with nothing answered is not stored and raises no alert, because the first test ends
    // the condition. The alert is for a failed append.
    if (entry.r + entry.w > 0 &&
        !appendHistory(context_.tables, historyKey(state.select0, state.select1), entry))
        alert2(context_, kHistoryNotSaved);
}

// Steps the shown count by one star per tick after a first wait. From 30 with a change of -3,
// event.count running 1, 2, 3 shows 29, 28 and 27, the value already in the state.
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
            // This timer has fired, so its id is dropped and cancelCountUp() will not cancel it
            // again.
            delayTimer_.reset();
            engine::TimerOptions steps;
            steps.owner = view().lifetime();
            steps.iterations = std::abs(change);
            // Values are captured by copy, since the locals of startCountUp() are gone when the
            // steps run.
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

// Handles leaving during the first wait as well as during the steps. The ids are emptied, so a
// second call does nothing.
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
