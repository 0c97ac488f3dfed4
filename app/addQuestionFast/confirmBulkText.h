#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// What "確定" of the bulk editor does with the text.
enum class BulkConfirmStep {
    keepBank,           // no question came out: nothing is written
    replaceBank,        // save the parsed questions as the bank
    askBeforeReplacing, // fewer questions than the bank holds: the user confirms first
};

struct BulkConfirmPlan {
    BulkConfirmStep step = BulkConfirmStep::keepBank;
    QuestionList questions; // the parsed questions, record 1 with the bank's title kept
    std::size_t heldCount = 0;
};

// Parses the text against the open bank; the title ("fileName" of record 1) stays on record 1.
BulkConfirmPlan planBulkConfirm(std::string_view text, const QuestionList& quizArray,
                                std::string_view bankId);

// The question asked before fewer questions replace the bank, with both counts.
inline constexpr std::string_view kFewerQuestionsTitle = "提示";
std::string fewerQuestionsMessage(std::size_t parsedCount, std::size_t heldCount);

// Writes the questions whole as the bank file of `bankId`; false when it could not be written.
bool saveBulkBank(const engine::TableStore& tables, std::string_view bankId, const QuestionList& questions);

} // namespace app
