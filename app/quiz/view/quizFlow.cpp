/*
 * Runs a quiz from scene entry to exit: it restores or starts the state, builds the fixed views
 * and moves between questions. show() calls buildQuiz, which reads the settings, fixes the
 * position, option orders and replies, and then lays out the screen. After that, buttons and
 * swipes end in goTo, which sets position_ before drawing, because question() reads the record
 * from it. Progress is shared through AppState and the resume files, and position_ counts from 1
 * while quizArray counts from 0.
 */
#include "app/StoredKeys.h"
#include "app/lib/quizlist/startQuiz.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/quiz/QuestionText.h"
#include "app/quiz/QuizLabel.h"
#include "app/quiz/QuizMoves.h"
#include "app/quiz/view/QuizScene.h"
#include "app/quiz/view/quiz.h"
#include "app/setting/SettingOptions.h"
#include "app/view/Theme.h"

#include <cmath>

namespace app {

namespace {

constexpr std::string_view kEndTitle = "提示";
constexpr std::string_view kEndQuestion = "是否要結束測驗?";
constexpr double kLabelRoom = 230;
constexpr double kLabelSize = 14;

std::string labelOf(const std::variant<int, std::string>& select2) {
    if (const auto* text = std::get_if<std::string>(&select2)) {
        return *text;
    }
    // A numeric select2 has no label, so it becomes an empty string here and in the resume record.
    return "";
}

} // namespace

std::unique_ptr<engine::Scene> makeQuiz(AppContext& context) {
    return std::make_unique<QuizScene>(context);
}

QuizScene::QuizScene(AppContext& context) : context_(context), resumeFiles_(context.tables) {}

void QuizScene::show(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::will) {
        // The screen is built before it appears; the previous scene is removed in the later phase,
        // once this one has taken over.
        buildQuiz();
        return;
    }
    auto& scenes = context_.runtime.scenes();
    if (auto previous = scenes.previousName()) {
        scenes.removeScene(*previous);
    }
}

void QuizScene::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::will) {
        return;
    }
    // viewState outlives this scene, and overlayOnScreen would otherwise go on looking at this
    // scene's overlay.
    context_.viewState.formGroup = {};
    if (isListeningBank(context_.state.select1)) {
        context_.runtime.audio().stopAll();
    }
}

void QuizScene::readKeys() {
    AppState& state = context_.state;
    state.previousPage = "level1";
    // Whole seconds since launch: 12750 ms is kept as 12.
    state.quizStartTime = std::floor(context_.runtime.clock().millisSinceLaunch() / 1000);
    lifetime_ = LifetimeCounters::read(context_.keys);
    englishMode_ = isEnglishMode(state.editionRecord.input_appTitle, state.select0, state.select1);
    fontSize_ = quizLabelSizeFrom(context_.keys.readNumber(keys::kQuizLabelSize));
    // s_ must be set before the two heights below, and all three before any view is laid out.
    s_ = context_.s();
    barHeight_ = (context_.isAndroid() ? 40 : 39) * s_;
    stripHeight_ = 25 * s_;
}

// Sets the position, the counters, the option order and the replies, from the resume files in
// continue mode. False when there is no question to show.
bool QuizScene::restoreOrStart() {
    AppState& state = context_.state;
    // This must come before drawOptionOrders: it empties repliedOptions_, which browse mode then
    // fills.
    startFromTop();
    const OptionOrderSettings settings = drawOptionOrders();
    if (!state.continueQuizMode) {
        // A new quiz writes its list and option orders at once, so a later continuation finds the
        // two together.
        resumeFiles_.saveQuizArray(state.quizArray);
        resumeFiles_.saveSequences(optionSequence_);
    } else {
        restoreSavedQuiz(settings);
    }
    return !state.quizArray.empty();
}

void QuizScene::startFromTop() {
    AppState& state = context_.state;
    position_ = 1;
    state.rightNum = 0;
    state.wrongNum = 0;
    repliedOptions_.clear();
    // The desktop build reopens the paper at the question it was left on.
    if (context_.isDesktop() && state.LLLLL && state.LLLLL->is_object() && state.LLLLL->contains("nowNum") &&
        context_.runtime.scenes().previousName() == "level1") {
        const auto& saved = (*state.LLLLL)["nowNum"];
        // Checked before the cast: the file may hold any number.
        const double nowNum = saved.is_number() ? saved.get<double>() : 1;
        // The fraction is cut off and anything outside the list means question 1: with 20
        // questions, 20.5 gives 20, while 0, 21 or NaN gives 1.
        position_ = nowNum >= 1 && nowNum < count() + 1 ? static_cast<int>(nowNum) : 1;
        context_.runtime.scenes().removeScene("level1");
    }
    state.wrongQuizArray.clear();
    state.addStar = 0;
}

OptionOrderSettings QuizScene::drawOptionOrders() {
    const AppState& state = context_.state;
    auto& random = context_.runtime.random();
    // Seeded from the clock before any order is drawn. restoreSavedQuiz draws its fresh orders
    // from the same generator.
    random.seed(static_cast<std::uint64_t>(context_.runtime.clock().epochSeconds()));
    OptionOrderSettings settings;
    settings.browseMode = setting::isOn(context_.keys, setting::kBrowseMode);
    settings.shuffleOptions = setting::isOn(context_.keys, setting::kOptionOrder);
    optionSequence_ = optionSequences(state.quizArray, settings, random);
    if (settings.browseMode) {
        // Browse mode starts with replies already filled in, so tapOption treats those questions
        // as answered.
        repliedOptions_ = browseReplies(state.quizArray);
    }
    return settings;
}

// Merges the resume files into the state piece by piece, since any of them may be absent. A
// missing record keeps the values of startFromTop, and a missing list keeps the one handed over.
// Position, orders and replies then pass through checkContinued together, against the list finally
// chosen.
void QuizScene::restoreSavedQuiz(const OptionOrderSettings& settings) {
    AppState& state = context_.state;
    SavedQuiz saved = resumeFiles_.load();
    RepliedOptions replies = saved.replies.value_or(RepliedOptions{});
    if (saved.record) {
        state.rightNum = saved.record->rightNum;
        state.wrongNum = saved.record->wrongNum;
        state.addStar = saved.record->addStar;
        state.select2 = saved.record->select2;
        position_ = saved.record->nowNum;
        state.gameoverStarCount.chosen = saved.record->gameoverStarCount;
        state.gameoverStarCountAll.chosen = saved.record->gameoverStarCountAll;
    }
    // These orders were drawn for the list handed over, so they serve only while no saved list
    // replaces it.
    std::vector<OptionSequence> sequences = optionSequence_;
    if (saved.quizArray) {
        state.quizArray = *saved.quizArray;
        if (saved.sequences) {
            sequences = *saved.sequences;
        } else {
            sequences.clear(); // made afresh below for the saved list
        }
    } else {
        // Without a saved list the current one is stored, so that list and orders on file belong
        // together again. Saved orders are not used in this case.
        resumeFiles_.saveQuizArray(state.quizArray);
    }
    // The saved list may differ from the one handed over: orders that do not fit it are made afresh.
    auto fresh = optionSequences(state.quizArray, settings, context_.runtime.random());
    ContinuedQuiz checked =
        checkContinued(state.quizArray, position_, std::move(sequences), fresh, std::move(replies));
    position_ = checked.position;
    if (!saved.sequences || checked.sequences != *saved.sequences) {
        resumeFiles_.saveSequences(checked.sequences); // so that the next continuation shows the same order
    }
    // Moved out only after the comparison and the save above, which still need the checked orders.
    optionSequence_ = std::move(checked.sequences);
    repliedOptions_ = std::move(checked.replies);
    if (saved.wrongQuizArray) {
        state.wrongQuizArray = *saved.wrongQuizArray;
    }
}

void QuizScene::buildQuiz() {
    readKeys();
    if (!restoreOrStart()) {
        // Nothing to play (an emptied or damaged resume list): back to the paper list with the
        // usual alert. A continue that found nothing clears its record, so the list stops offering
        // it; a damaged list stays kept aside as it was.
        if (context_.state.continueQuizMode) {
            // Cleared only in continue mode; a new quiz with an empty list leaves the record
            // alone.
            resumeFiles_.clearRecord();
        }
        context_.runtime.alerts().show(std::string(kEmptyQuizTitle), std::string(kEmptyQuizMessage),
                                       {std::string(kEmptyQuizButton)});
        context_.runtime.scenes().gotoScene("level1");
        // Stopping here matters: the layout below reaches question(), which indexes the list
        // without a check.
        return;
    }
    addTitle();
    // The scroll view must exist before the first draw, as newViewButton hands drags over to it;
    // addHeaderStrip likewise creates the group that drawHeaderControls fills.
    addQuestionViews();
    addHeaderStrip();
    drawQuestion();
    addBottomBar();
    updateNavButtons();
    addBackButton();
    if (context_.isDesktop()) {
        addDesktopJumpButtons();
    }
}

void QuizScene::addTitle() {
    AppState& state = context_.state;
    addTopBar(context_, "", 160, view());
    QuizLabelInput input;
    input.select0 = state.select0;
    input.select1 = state.select1;
    input.select2 = labelOf(state.select2);
    input.appTitle = state.editionRecord.input_appTitle;
    if (context_.isDesktop()) {
        for (int i = 0; i < count(); ++i) {
            const auto& link = state.quizArray[static_cast<std::size_t>(i)]->Link;
            if (link && !link->empty()) {
                ++input.linkCount;
                // Prints the 1-based numbers of the questions that carry a link; the total goes
                // into the title.
                context_.runtime.print(std::to_string(i + 1));
            }
        }
    }
    const engine::Host& host = context_.runtime.host();
    auto fitted = fitQuizLabel(
        quizLabelText(input), kLabelSize, kLabelRoom, [&host](std::string_view text, double size) {
            return host.measureText(text, {std::string(engine::kSystemFont), size}, 0).width;
        });
    const double y = state.topBgY0 + state.topBgY / 2;
    engine::TextOptions label;
    label.text = fitted.text;
    label.fontSize = fitted.size;
    label.align = engine::TextAlign::center;
    label.x = 160;
    label.y = y;
    label_ = display().newText(view(), label);
    label_.setFillColor(engine::Color{1, 1, 1, 1});

    engine::TextOptions counter;
    counter.fontSize = 14;
    counter.y = y;
    counter_ = display().newText(view(), counter);
    // Anchored at its right edge, so a longer counter grows to the left and keeps its margin at
    // 313.
    counter_.setAnchorX(1);
    counter_.setX(313);
    counter_.setFillColor(engine::Color{1, 1, 1, 1});
}

void QuizScene::addQuestionViews() {
    const AppState& state = context_.state;
    engine::ScrollViewOptions options;
    options.left = 0;
    options.top = state.topBgY0 + state.topBgY + stripHeight_ + s_;
    options.width = 320;
    // Leaves a gap of s_ above and below. With s_ = 1, topBgY0 20, topBgY 44, a strip of 25, a bar
    // of 39 and bottomHeight 0, the view starts at 90, is 350 high and ends at 440, one unit above
    // the bar.
    options.height =
        480 - state.bottomHeight - barHeight_ - state.topBgY0 - state.topBgY - stripHeight_ - 2 * s_;
    // The empty view lies under the question view and takes the rest of a swipe that turned a page.
    emptyView_ = engine::newScrollView(context_.runtime, view(), options);
    // Set after the empty view was made, so that view has no listener and a swipe passed to it
    // cannot turn another page.
    options.listener = [this](const engine::TouchEvent& event) { onQuestionViewTouch(event); };
    questionView_ = engine::newScrollView(context_.runtime, view(), options);
}

void QuizScene::addBackButton() {
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) {
            AppState& state = context_.state;
            const std::string target = state.previousPage.value_or("level1");
            if (context_.isDesktop()) {
                // The desktop leaves without asking. Writing an empty object drops nowNum, the key
                // startFromTop looks for when it reopens a paper.
                state.LLLLL = engine::Json::object();
                context_.tables.writeTableFile(*state.LLLLL, keys::kLLLLLFile);
                context_.runtime.scenes().gotoScene(target);
                return;
            }
            // The target is copied into the callback, because the answer arrives after this
            // handler has returned.
            askToEnd([this, target] { context_.runtime.scenes().gotoScene(target); });
        },
        view());
}

void QuizScene::addDesktopJumpButtons() {
    const double y = 480 - barHeight_ / 2 - s_;
    auto add = [this, y](const char* label, double x, std::function<void()> act) {
        engine::ButtonOptions options;
        options.x = x;
        options.y = y;
        options.width = 93.8;
        options.height = 35 * s_;
        options.shape = engine::ButtonShape::roundedRect;
        options.cornerRadius = options.height / 2;
        options.fillColor = themeColor(context_.state, 0.9);
        options.fillColorOver = themeColor(context_.state, 0.6);
        options.label = label;
        options.font = std::string(engine::kSystemFontBold);
        options.fontSize = fontSize_ * 0.85;
        options.labelColor = engine::Color{1, 1, 1, 1};
        options.labelColorOver = engine::Color{1, 1, 1, 1};
        options.onRelease = [act = std::move(act)](const engine::ButtonEvent&) { act(); };
        engine::newButton(context_.runtime, view(), options);
    };
    add("上20題", 60, [this] { jumpBack(); });
    add("下20題", 260, [this] { jumpForward(); });
}

void QuizScene::goTo(int position, int move) {
    // Must precede the draw, since question() and the button state depend on it. move tells
    // drawQuestion the direction: 1 forward, -1 back.
    position_ = position;
    drawQuestion(move);
    updateNavButtons();
}

bool QuizScene::overlayOnScreen() const {
    const auto& overlay = context_.viewState.formGroup;
    // An overlay parked beyond x = 500, well right of the 320-wide stage, counts as off screen and
    // does not block the buttons.
    return overlay && !overlay.isRemoved() && overlay.x() <= 500;
}

void QuizScene::previousQuestion() {
    if (overlayOnScreen()) {
        return;
    }
    if (position_ > 1) {
        goTo(position_ - 1, -1);
    } else {
        alert2(context_, "已經是第一題了");
    }
}

void QuizScene::nextQuestion() {
    if (overlayOnScreen()) {
        return;
    }
    if (position_ < count()) {
        goTo(position_ + 1, 1);
    } else {
        alert2(context_, "已經是最後一題了");
    }
}

void QuizScene::jumpForward() {
    // forward20 and back20 choose both the new position and the direction; the jump is not tested
    // against the overlay as single steps are.
    auto move = forward20(position_, count());
    goTo(move.position, move.move);
}

void QuizScene::jumpBack() {
    auto move = back20(position_, count());
    goTo(move.position, move.move);
}

void QuizScene::askToEnd(std::function<void()> onYes) {
    roundedAlert(context_, kEndTitle, kEndQuestion, view(), std::move(onYes));
}

bool QuizScene::onQuestionViewTouch(const engine::TouchEvent& event) {
    const double now = context_.runtime.clock().millisSinceLaunch();
    if (event.phase == engine::TouchPhase::began) {
        beganTime_ = now;
        return true;
    }
    if (event.phase != engine::TouchPhase::moved) {
        return true;
    }
    if (!beganTime_) {
        // beganTime_ is empty before the first touch and after a page turn. Such a move starts the
        // clock itself, so its elapsed time is 0.
        beganTime_ = now;
    }
    SwipeInput input;
    // dx keeps its sign, which tells left from right, while dy is only a distance.
    input.dx = event.x - event.xStart;
    input.dy = std::abs(event.y - event.yStart);
    input.elapsedMs = now - *beganTime_;
    input.xStart = event.xStart;
    input.android = context_.isAndroid();
    switch (judgeSwipe(input)) {
    case Swipe::next:
        // Focus moves away before the page turns or the question appears, so the remaining moves
        // of this finger do not trigger a second swipe.
        emptyView_.takeFocus(event);
        if (position_ < count()) {
            beganTime_.reset();
            goTo(position_ + 1, 1);
        } else {
            // Swiping on from the last question offers to finish the quiz, whereas the next button
            // there just shows an alert.
            askToEnd([this] { context_.runtime.scenes().gotoScene("gameover"); });
        }
        break;
    case Swipe::previous:
        // On the first question a backward swipe does nothing, not even the alert of the previous
        // button.
        if (position_ > 1) {
            emptyView_.takeFocus(event);
            beganTime_.reset();
            goTo(position_ - 1, -1);
        }
        break;
    case Swipe::none:
        break;
    }
    return true;
}

void QuizScene::setFontSize(double size) {
    fontSize_ = size;
    // readKeys reads this key when the next quiz is built, so the size carries over.
    context_.keys.writeKey(keys::kQuizLabelSize, size);
    drawQuestion();
}

const QuestionRecord& QuizScene::question() const {
    // position_ must lie between 1 and the list's size, as nothing is checked here.
    return *context_.state.quizArray[static_cast<std::size_t>(position_ - 1)];
}

QuestionRecord& QuizScene::question() {
    // The list holds pointers, so a change made through this reference reaches the shared record,
    // as the explanation editor relies on.
    return *context_.state.quizArray[static_cast<std::size_t>(position_ - 1)];
}

bool QuizScene::inEnglishMode() const {
    // Either the whole quiz is in English mode or this one question is marked with EN "1".
    return englishMode_ || question().EN.value_or("") == "1";
}

bool QuizScene::isDark() const {
    return isDarkTheme(context_.state.mainBgColor);
}

double QuizScene::grey() const {
    return std::abs(0.9 - context_.state.mainBgColor);
}

engine::Button QuizScene::newViewButton(const engine::Group& parent, engine::ButtonOptions options) {
    // A drag that begins on a button can thus still scroll or turn the page. questionView_ must
    // exist by now.
    options.handOverTo = questionView_;
    options.handOverAxis = engine::DragAxis::either;
    return engine::newButton(context_.runtime, parent, options);
}

// A snapshot of the progress, with the fields restoreSavedQuiz reads back; a field added here
// needs its counterpart there.
ResumeRecord QuizScene::resumeRecord() const {
    const AppState& state = context_.state;
    ResumeRecord record;
    record.nowNum = position_;
    record.rightNum = state.rightNum;
    record.wrongNum = state.wrongNum;
    record.select0 = state.select0;
    record.select1 = state.select1;
    record.select2 = labelOf(state.select2);
    record.addStar = state.addStar;
    record.gameoverStarCount = state.gameoverStarCount.chosen;
    record.gameoverStarCountAll = state.gameoverStarCountAll.chosen;
    return record;
}

} // namespace app
