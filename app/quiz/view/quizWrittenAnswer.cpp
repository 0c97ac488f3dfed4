#include "app/lib/view/saveProgress.h"
#include "app/lib/view/showBtnWords2.h"
#include "app/quiz/checkAnswer.h"
#include "app/quiz/view/QuizScene.h"
#include "app/view/Theme.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr double kButtonWidth = 60;
constexpr double kButtonHeight = 30;
constexpr double kAnswerWidth = 270;
constexpr double kFadedGrade = 0.15;
constexpr double kFrameMargin = 15; // the answer's frame reaches this far below its text
constexpr double kDetailGap = 8;    // between what stands under the button and its explanation

} // namespace

// "顯示答案" stands on the row of the search button; an answered question shows its model answer
// at once.
void QuizScene::drawWrittenAnswer() {
    const std::string modelAnswer(*question().RR);
    answerRowY_ = options_.bottom + 7 * s_ + kButtonHeight / 2;

    engine::ButtonOptions options;
    options.x = 160;
    options.y = answerRowY_;
    options.width = kButtonWidth;
    options.height = kButtonHeight;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = engine::Color{1, 1, 1, 0.01};
    options.fillColorOver = themeColor(context_.state, 0.3);
    options.label = "顯示答案";
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = 11;
    options.labelColor = engine::Color::grey(0.5);
    options.labelColorOver = engine::Color::grey(0.5);
    options.onRelease = [this](const engine::ButtonEvent&) { showModelAnswer(); };
    showAnswerButton_ = newViewButton(content_, options);
    showAnswerButton_.setAlpha(0.5);

    // An invisible copy keeps room below, so that the shown answer can be scrolled into view.
    engine::TextOptions room;
    room.text = modelAnswer;
    room.width = kAnswerWidth;
    room.fontSize = 10;
    auto copy = display().newText(content_, room);
    copy.setAlpha(0);
    copy.setPosition(160, answerRowY_ + 220 + copy.height());

    if (hasReply(repliedOptions_, position_)) {
        showModelAnswer();
    }
}

void QuizScene::showModelAnswer() {
    if (offersDetail()) {
        addDetailButton();
    }
    const QuestionRecord& record = question();
    const double top = answerRowY_ + kButtonHeight / 2 + 23 * s_;
    const double bottom = addModelAnswerText(std::string(*record.RR), top);
    const bool gradable = isSelfGraded(record);
    const double gradeRowY = bottom + 40 * s_;
    // An explanation opened afterwards starts below the answer's room, and never over the answer's
    // frame or the self-grade row, however long the model answer runs.
    const auto line =
        context_.runtime.host().measureText("解析", {std::string(engine::kSystemFont), fontSize_ * 0.6}, 0);
    const double laidOutEnd = gradable ? gradeRowY + kButtonHeight / 2 : bottom + kFrameMargin * s_;
    cursor_ = std::max(cursor_ + line.height + 80 * s_, laidOutEnd + kDetailGap * s_);

    addGradeButtons(gradeRowY, gradable);
    if (showAnswerButton_) {
        showAnswerButton_.setVisible(false);
        showAnswerButton_.setEnabled(false);
    }
    // An explanation opened before starts below the model answer's room.
    flushDetail();
}

double QuizScene::addModelAnswerText(const std::string& modelAnswer, double top) {
    const double size = fontSize_ * 0.8;
    if (inEnglishMode())
        return showBtnWords2(context_, modelAnswer, 8, top, 310, content_, questionView_, size);
    engine::TextOptions options;
    options.text = modelAnswer;
    options.fontSize = size;
    options.width = kAnswerWidth;
    auto answer = display().newText(content_, options);
    answer.setAnchor(0.5, 0);
    answer.setPosition(160, top);
    answer.setFillColor(engine::Color::grey(std::abs(0.93 - context_.state.mainBgColor), 0.8));
    auto frame = display().newRoundedRect(content_, 160, top + answer.height() / 2, 300,
                                          answer.height() + 2 * kFrameMargin * s_, 6);
    frame.setFillColor(engine::Color{1, 1, 1, 0.01});
    frame.setStrokeColor(engine::Color::grey(0.5, 0.5));
    frame.setStrokeWidth(1.5);
    return top + answer.height();
}

void QuizScene::addGradeButtons(double y, bool gradable) {
    gradeButtons_.clear();
    for (auto [grade, label, x] :
         {std::tuple{kRemembered, "記得", 60.0}, std::tuple{kForgotten, "不記得", 260.0}}) {
        engine::ButtonOptions button;
        button.x = x;
        button.y = y;
        button.width = kButtonWidth;
        button.height = kButtonHeight;
        button.shape = engine::ButtonShape::rect;
        button.fillColor = engine::Color{0, 0, 0, 0.01};
        button.fillColorOver = themeColor(context_.state, 0.3);
        button.label = label;
        button.font = std::string(engine::kSystemFontBold);
        button.fontSize = 11;
        button.labelColor = engine::Color::grey(0.5);
        button.labelColorOver = engine::Color::grey(0.5);
        button.onRelease = [this, grade = grade](const engine::ButtonEvent&) { selfGrade(grade); };
        GradeButton shown{grade, newViewButton(content_, button)};
        shown.button.setAlpha(0.5);
        if (!gradable) {
            shown.button.setVisible(false);
            shown.button.setEnabled(false);
        }
        gradeButtons_.push_back(shown);
    }
    // A graded answer shows its grade and takes no other.
    if (!gradable || !hasReply(repliedOptions_, position_))
        return;
    for (auto& shown : gradeButtons_) {
        shown.button.setEnabled(false);
    }
    if (const int* grade = std::get_if<int>(&repliedOptions_[static_cast<std::size_t>(position_ - 1)])) {
        highlightGrade(*grade, 0.5);
    }
}

void QuizScene::highlightGrade(int grade, double strokeAlpha) {
    for (auto& shown : gradeButtons_) {
        if (shown.grade != grade) {
            continue;
        }
        auto highlight = display().newRoundedRect(content_, shown.button.x(), shown.button.y(), kButtonWidth,
                                                  kButtonHeight * s_, 6);
        highlight.setFillColor(themeColor(context_.state, 0.15));
        highlight.setStrokeColor(engine::Color::grey(0.5, strokeAlpha));
        highlight.setStrokeWidth(1);
        content_.insert(shown.button); // the button stays in front
        shown.button.setAlpha(1);
    }
}

// A self-grade counts at once, in browse mode too. Its reply is saved at once, so that a quiz
// continued after a crash cannot be graded a second time.
void QuizScene::selfGrade(int grade) {
    if (hasReply(repliedOptions_, position_)) {
        return;
    }
    AppState& state = context_.state;
    const AnswerCheck check = checkSelfGrade(grade);
    lifetime_.count(check, context_.keys);
    const double y = state.topBgY0 + state.topBgY + stripHeight_ / 2;
    const int starsChanged = add(context_, question().N.value_or(""), check.starChange, header_, y);
    countInRun(state, check, starsChanged, state.quizArray[static_cast<std::size_t>(position_ - 1)]);

    for (auto& shown : gradeButtons_) {
        shown.button.setEnabled(false);
        shown.button.setAlpha(kFadedGrade);
    }
    highlightGrade(grade, 0.25);
    setReply(grade);
    resumeFiles_.saveProgress(repliedOptions_, resumeRecord(), state.wrongQuizArray);
}

} // namespace app
