#pragma once

#include "app/records/QuestionRecord.h"

namespace app {

// The highest rank a question may bear; hidden questions are given it to come last.
inline constexpr int kLastRank = 50;

// Orders the questions by their rank SE (absent counts as 0), keeping the list order within a
// rank, and leaves out every question whose rank is not a whole number from 0 to 50. Each kept
// question's SE becomes that number.
QuestionList orderByRank(const QuestionList& list);

} // namespace app
