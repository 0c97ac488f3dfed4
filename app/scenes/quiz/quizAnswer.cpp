#include "app/scenes/quiz/QuizScene.h"

namespace app {

// The seam of the answer check. A fresh reply is kept for the position (a reply, once given,
// holds for the quiz run); every run writes the resume files. Judging, marks and counters join
// here.
void QuizScene::checkAnswer(std::optional<Reply> reply) {
    if (reply && !hasReply(repliedOptions_, position_)) {
        if (static_cast<int>(repliedOptions_.size()) < position_) {
            repliedOptions_.resize(static_cast<std::size_t>(position_));
        }
        repliedOptions_[static_cast<std::size_t>(position_ - 1)] = *reply;
    }
    if (hasReply(repliedOptions_, position_) && offersDetail()) {
        addDetailButton();
    }
    resumeFiles_.saveProgress(repliedOptions_, resumeRecord(), context_.state.wrongQuizArray);
}

} // namespace app
