/*
 * Splits a question list into blocks by comparing neighbouring passages, and flattens blocks back
 * into one list.
 */
#include "app/quizlist/PassageBlocks.h"

namespace app {

std::vector<QuestionList> passageBlocks(const QuestionList& list) {
    std::vector<QuestionList> blocks;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& passage = list[i]->QQ;
        // With passages X, X, Y, Y the third question opens a block: it differs from the one
        // before and matches the one after.
        bool startsPassage =
            i > 0 && i + 1 < list.size() && passage != list[i - 1]->QQ && passage == list[i + 1]->QQ;
        // Index 0 always opens a block, so back() below is valid.
        if (i == 0 || startsPassage || !passage || passage->empty())
            blocks.emplace_back();
        blocks.back().push_back(list[i]);
    }
    return blocks;
}

QuestionList joinBlocks(const std::vector<QuestionList>& blocks, std::optional<std::size_t> limit) {
    QuestionList list;
    for (const auto& block : blocks) {
        list.insert(list.end(), block.begin(), block.end());
        if (limit && list.size() > *limit)
            break;
    }
    return list;
}

} // namespace app
