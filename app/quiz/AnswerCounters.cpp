/*
 * Adds a checked answer to the lifetime totals, which go to the key store, and to the current
 * run's counts in AppState. Each flag of the AnswerCheck is tested separately.
 */
#include "app/quiz/AnswerCounters.h"

#include "app/StoredKeys.h"

namespace app {

LifetimeCounters LifetimeCounters::read(const engine::KeyStore& keys) {
    LifetimeCounters counters;
    counters.sumAllNum = keys.readNumber(keys::kSumAllNum).value_or(0);
    counters.sumRightNum = keys.readNumber(keys::kSumRightNum).value_or(0);
    return counters;
}

void LifetimeCounters::count(const AnswerCheck& check, const engine::KeyStore& keys) {
    if (check.countsAnswer) {
        // The stored total is overwritten with this field plus one, so the counters must come from
        // read() first, or the stored count would start over.
        sumAllNum += 1;
        keys.writeKey(keys::kSumAllNum, sumAllNum);
    }
    if (check.countsRight) {
        sumRightNum += 1;
        keys.writeKey(keys::kSumRightNum, sumRightNum);
    }
}

void countInRun(AppState& state, const AnswerCheck& check, int starsChanged,
                const std::shared_ptr<QuestionRecord>& question) {
    state.addStar += starsChanged;
    if (check.rightNum) {
        state.rightNum += 1;
    }
    if (check.wrongNum) {
        state.wrongNum += 1;
    }
    if (check.appendsWrong) {
        state.wrongQuizArray.push_back(question);
    }
}

} // namespace app
