// libFuzzer target: any text through the exam-paper converters, as paper and as answer list.

#include "app/lib/answerList.h"
#include "app/lib/autoProcess.h"
#include "app/lib/txtToJson.h"
#include "app/txtToJson/txtToJson.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Tries three converters on one text, then treats the same text as an answer list for the records
// they gave.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no mode byte, and size - 1 would wrap around.
    if (size == 0)
        return 0;
    // The first byte picks the clean-up mode; the rest is the text.
    const std::optional<int> mode = data[0] % 3 == 0 ? std::nullopt : std::optional<int>(data[0] % 3);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const engine::Console console([](std::string_view) {});

    app::QuestionList records;
    for (const auto& converter :
         {app::lib::txtToJson::paperConverter("b", "112", mode, console),
          app::txtToJson::paperConverter("b", "112", console), app::autoProcess::paperConverter(console)}) {
        // Only a strictly longer result replaces records, so on a tie the earlier converter's
        // stays, and records is empty when none finds a question.
        if (auto cut = app::cutPaper(text, "paper.txt", console, converter);
            cut && cut->size() > records.size())
            records = std::move(*cut);
    }

    std::string answers = app::answerListLine(text);
    (void)app::firstDifference(answers, app::answerListLine(text.substr(text.size() / 2)));
    app::answerDigitsToLetters(answers);
    app::fullWidthAnswersToLetters(answers);
    // The last argument is three more than the number of records, so even an empty list is tried
    // with 3.
    app::assignSpacedAnswers(records, answers, records.size() + 3);
    (void)app::autoProcess::sheetLetters(text);
    return 0;
}
