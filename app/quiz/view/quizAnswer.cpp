#include "app/StoredKeys.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/savePastExam.h"
#include "app/lib/view/saveProgress.h"
#include "app/quiz/view/QuizScene.h"
#include "app/setting/SettingOptions.h"

namespace app {

namespace {

OptionMark optionMarkOf(RowMark mark) {
    switch (mark) {
    case RowMark::rightRow:
        return OptionMark::rightRow;
    case RowMark::wrongRow:
        return OptionMark::wrongRow;
    case RowMark::rightIcon:
        return OptionMark::rightIcon;
    case RowMark::wrongIcon:
        return OptionMark::wrongIcon;
    }
    return OptionMark::rightRow;
}

} // namespace

void QuizScene::checkAnswer(std::optional<Reply> reply) {
    bool isRight = false;
    // A reply, once given, holds for the quiz run: a second one is neither kept nor counted.
    const bool fresh = reply && !hasReply(repliedOptions_, position_);
    if (fresh) {
        setReply(*reply);
    }
    if (hasReply(repliedOptions_, position_)) {
        if (offersDetail()) {
            addDetailButton();
        }
        const auto& keys = context_.keys;
        CheckSettings settings;
        settings.fresh = fresh;
        settings.browseMode = setting::isOn(keys, setting::kBrowseMode);
        settings.autoSaveWrong = fresh && setting::isOn(keys, setting::kHeartWrongAnswers);
        const int options = options_.empty() ? 0 : optionCount(question());
        AnswerCheck check = checkReply(question(), options,
                                       repliedOptions_[static_cast<std::size_t>(position_ - 1)], settings);
        for (const MarkAt& at : check.marks) {
            markOption(at.storedIndex, optionMarkOf(at.mark));
        }
        if (fresh) {
            countAnswer(check);
            isRight = check.verdict == Verdict::right;
        }
    }
    // Moving on draws the next question, whose check saves the resume files with this answer in
    // them; saving here as well would write each of them twice.
    if (fresh && moveOnAfterAnswer(isRight)) {
        return;
    }
    resumeFiles_.saveProgress(repliedOptions_, resumeRecord(), context_.state.wrongQuizArray);
}

void QuizScene::setReply(const Reply& reply) {
    if (static_cast<int>(repliedOptions_.size()) < position_) {
        repliedOptions_.resize(static_cast<std::size_t>(position_));
    }
    repliedOptions_[static_cast<std::size_t>(position_ - 1)] = reply;
}

// Lifetime counters, the heart, the stars and the run's counts of one fresh answer; each on disk
// at once.
void QuizScene::countAnswer(const AnswerCheck& check) {
    AppState& state = context_.state;
    const std::string id = question().N.value_or("");
    lifetime_.count(check, context_.keys);
    if (check.hearts) {
        // The heart shown turns filled as a tapped one does; drawing it again would show the
        // outline under it on the light theme.
        addBtn1(context_, id);
    }
    int starsChanged = 0;
    if (check.starChange != 0) {
        const double y = state.topBgY0 + state.topBgY + stripHeight_ / 2;
        starsChanged = add(context_, id, check.starChange, header_, y);
    }
    countInRun(state, check, starsChanged, state.quizArray[static_cast<std::size_t>(position_ - 1)]);
}

bool QuizScene::moveOnAfterAnswer(bool isRight) {
    const auto& keys = context_.keys;
    if (!movesOnAutomatically(setting::isOn(keys, setting::kAutoNext), setting::autoNextMode(keys),
                              isRight)) {
        return false;
    }
    if (position_ < count()) {
        goTo(position_ + 1, 1);
        return true;
    }
    alert2(context_, "已經是最後一題了");
    return false;
}

} // namespace app
