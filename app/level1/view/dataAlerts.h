#pragma once

#include "app/records/QuestionRecord.h"
#include "app/view/AppContext.h"

#include <string>
#include <vector>

// The desktop build's native alerts over the question data (level1/DataChecks.h).
namespace app::dataAlerts {

// An alert for each problem of the paper's questions whose key is not dismissed; "不再顯示"
// dismisses the key of the alert answered.
void raiseProblems(AppContext& context, const std::vector<std::string>& dismissed,
                   const std::string& paperKey, const QuestionList& questions);

// The paper's answer key in one alert titled with the paper key.
void showAnswerKey(AppContext& context, const std::string& paperKey, const QuestionList& questions);

} // namespace app::dataAlerts
