#pragma once

#include "app/records/QuestionRecord.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace app {

// A run of neighbouring questions of a list: `size` questions from `first` on.
struct PassageBlock {
    std::size_t first = 0;
    std::size_t size = 0;
};

// Cuts the list into the runs that must stay together when the quiz is shuffled: the questions
// on one shared passage, in order. A question without a passage stands alone; one whose passage
// neither neighbour shares joins the run before it.
std::vector<PassageBlock> passageBlocks(const QuestionList& list);

// The blocks' questions in block order. With a limit, stops after the block that took the list
// past it, so the last block may be cut later but never skipped.
QuestionList joinBlocks(const QuestionList& list, const std::vector<PassageBlock>& blocks,
                        std::optional<std::size_t> limit);

} // namespace app
