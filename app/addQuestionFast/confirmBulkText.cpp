/*
 * Decides what confirming the bulk text will do and, as a separate step, writes the result.
 * Planning parses the text and compares counts without touching the file or the open bank, so the
 * caller can ask the user before it saves.
 */
#include "app/addQuestionFast/confirmBulkText.h"

#include "app/StoredKeys.h"
#include "app/addQuestionFast/parseBulkText.h"

namespace app {

BulkConfirmPlan planBulkConfirm(std::string_view text, const QuestionList& quizArray,
                                std::string_view bankId) {
    BulkConfirmPlan plan;
    plan.heldCount = quizArray.size();
    plan.questions = parseBulkText(text, bankId);
    // The plan still says keepBank here, its default; returning also protects the front() call
    // below.
    if (plan.questions.empty())
        return plan;
    if (!quizArray.empty() && quizArray.front())
        plan.questions.front()->fileName = quizArray.front()->fileName;
    // With 5 questions held, 3 parsed ones ask first, while 5 or more replace at once. An empty
    // bank is never asked about.
    plan.step = plan.questions.size() < plan.heldCount ? BulkConfirmStep::askBeforeReplacing
                                                       : BulkConfirmStep::replaceBank;
    return plan;
}

std::string fewerQuestionsMessage(std::size_t parsedCount, std::size_t heldCount) {
    return "文字中只讀到" + std::to_string(parsedCount) + "題，題庫原有" + std::to_string(heldCount) +
           "題，確定要取代嗎?";
}

bool saveBulkBank(const engine::TableStore& tables, std::string_view bankId, const QuestionList& questions) {
    // Passed along with the data; it accepts a JSON array and no other kind of value.
    const auto isBank = [](const engine::Json& json) { return json.is_array(); };
    return tables.writeTableFile(toJson(questions), keys::myQuizFile(bankId), isBank);
}

} // namespace app
