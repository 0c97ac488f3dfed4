/*
 * Turns the outcome of the data checks into native alerts, and stores a question's key when the
 * user asks not to see it again.
 */
#include "app/level1/view/dataAlerts.h"

#include "app/level1/DataChecks.h"

namespace app::dataAlerts {

namespace {

constexpr int kDismissButton = 2;

} // namespace

void raiseProblems(AppContext& context, const std::vector<std::string>& dismissed,
                   const std::string& paperKey, const QuestionList& questions) {
    for (const auto& question : questions) {
        // A question with two problems raises two alerts under one key, and dismissing either
        // stores that key for both. The dismissed list passed in is not changed, so the other
        // alerts of this pass still appear.
        const std::string key = dataChecks::problemKey(paperKey, *question);
        if (dataChecks::isDismissed(dismissed, key))
            continue;
        for (auto& problem : dataChecks::problemsOf(*question))
            context.runtime.alerts().show(key, std::move(problem), {"OK", "不再顯示"},
                                          [&tables = context.tables, key](const engine::AlertEvent& answer) {
                                              if (answer.index == kDismissButton)
                                                  dataChecks::dismiss(tables, key);
                                          });
    }
}

void showAnswerKey(AppContext& context, const std::string& paperKey, const QuestionList& questions) {
    context.runtime.alerts().show(paperKey, dataChecks::answerKey(questions), {"OK"});
}

} // namespace app::dataAlerts
