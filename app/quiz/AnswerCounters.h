#pragma once

#include "app/AppState.h"
#include "app/quiz/checkAnswer.h"
#include "engine/KeyStore.h"

namespace app {

// The answers and right answers of all quizzes, as the achievements read them from sumAllNum
// and sumRightNum. Each increase is on disk at once.
struct LifetimeCounters {
    double sumAllNum = 0;
    double sumRightNum = 0;

    // A stored text that is no number counts as 0.
    static LifetimeCounters read(const engine::KeyStore& keys);
    void count(const AnswerCheck& check, const engine::KeyStore& keys);
};

// The quiz run's counts that the results scene shows: right, wrong, the star change and the
// wrong list, which holds the record itself.
void countInRun(AppState& state, const AnswerCheck& check, int starsChanged,
                const std::shared_ptr<QuestionRecord>& question);

} // namespace app
