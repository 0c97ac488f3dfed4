/*
 * Groups neighbouring questions that share a passage into index ranges, then builds a list from
 * such ranges in whatever order they are given. The ranges hold positions, so both steps need the
 * same unchanged list.
 */
#include "app/lib/quizlist/PassageBlocks.h"

namespace app {

std::vector<PassageBlock> passageBlocks(const QuestionList& list) {
    std::vector<PassageBlock> blocks;
    // Each neighbouring pair is compared once: passages are long and far apart in memory.
    bool sameAsPrevious = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& passage = list[i]->QQ;
        const bool sameAsNext = i + 1 < list.size() && passage == list[i + 1]->QQ;
        bool startsPassage = i > 0 && i + 1 < list.size() && !sameAsPrevious && sameAsNext;
        // The first question opens a block, so back() below is valid. Passages P, P, X, R, R give
        // blocks {0,3} and {3,2}: X joins the run before it.
        if (i == 0 || startsPassage || !passage || passage->empty())
            blocks.push_back({i, 0});
        ++blocks.back().size;
        sameAsPrevious = sameAsNext;
    }
    return blocks;
}

QuestionList joinBlocks(const QuestionList& list, const std::vector<PassageBlock>& blocks,
                        std::optional<std::size_t> limit) {
    QuestionList joined;
    for (const auto& block : blocks) {
        auto from = list.begin() + static_cast<std::ptrdiff_t>(block.first);
        joined.insert(joined.end(), from, from + static_cast<std::ptrdiff_t>(block.size));
        // Reaching the limit exactly does not stop the loop. Blocks of 3, 2 and 4 with a limit of
        // 3 give 5 questions.
        if (limit && joined.size() > *limit)
            break;
    }
    return joined;
}

} // namespace app
