#pragma once

#include "app/records/QuestionRecord.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace app {

// Cuts the list into the runs that must stay together when the quiz is shuffled: the questions
// on one shared passage, in order. A question without a passage stands alone; one whose passage
// neither neighbour shares joins the run before it.
std::vector<QuestionList> passageBlocks(const QuestionList& list);

// The blocks' questions in block order. With a limit, stops after the block that took the list
// past it, so the last block may be cut later but never skipped.
QuestionList joinBlocks(const std::vector<QuestionList>& blocks, std::optional<std::size_t> limit);

} // namespace app
