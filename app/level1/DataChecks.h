#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

#include <string>
#include <string_view>
#include <vector>

// The desktop build's checks of the question data, for the people who write the banks: each
// doubtful question raises an alert titled with its problem key until that key is dismissed for
// good in dontShowProblem.json.
namespace app::dataChecks {

// The paper key, "_" and the question's id as the bank holds it.
std::string problemKey(std::string_view paperKey, const QuestionRecord& question);

// The messages of every check the question fails, in the order they are checked.
std::vector<std::string> problemsOf(const QuestionRecord& question);

// The problem keys dismissed so far; empty when the file is missing or holds no list.
std::vector<std::string> dismissedKeys(const engine::TableStore& tables);
bool isDismissed(const std::vector<std::string>& dismissed, std::string_view key);
// Adds the key to the list as it stands now, so that no key dismissed meanwhile is lost. A file
// that holds no list is kept aside first. False when nothing could be written.
bool dismiss(const engine::TableStore& tables, std::string_view key);

// The answer key of a paper: its answers in order, ten to a line, in full-width letters;
// "沒有答案" when no question has one.
std::string answerKey(const QuestionList& questions);

} // namespace app::dataChecks
