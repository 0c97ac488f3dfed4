#pragma once

#include "app/records/QuestionRecord.h"

#include <string>

namespace app {

// The open bank as the bulk editor shows it: for each record its number and ".", then Q, and the
// lines "(A)" to "(D)" and "(R)" each followed by its field, every line ending with a line break.
// A record without an answer shows an empty one and gets R "" in the bank at the same time.
std::string bankAsText(QuestionList& quizArray);

} // namespace app
