// libFuzzer target: any text through the bulk editor's parser and its confirm step.

#include "app/addQuestionFast/parseBulkText.h"

#include "app/addQuestionFast/bankAsText.h"
#include "app/addQuestionFast/confirmBulkText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::QuestionList questions = app::parseBulkText(text, "1700000000");
    if (questions.size() > app::kBulkQuestionLimit)
        std::abort();
    // What the parser gives goes through the editor's text and the confirm step again.
    const std::string shown = app::bankAsText(questions);
    const auto plan = app::planBulkConfirm(shown, questions, "1700000000");
    if (plan.questions.size() > app::kBulkQuestionLimit)
        std::abort();
    return 0;
}
