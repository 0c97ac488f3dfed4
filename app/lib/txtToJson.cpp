/*
 * Builds the set of hooks that fits the shared paper conversion to this exam format, and hands
 * answer lists to the shared filler with fixed reading options.
 */
#include "app/lib/txtToJson.h"

#include "app/lib/OptionMarkers.h"
#include "app/lib/answerList.h"
#include "app/lib/txtModifier.h"

namespace app::lib::txtToJson {

PaperConverter paperConverter(const std::string& name, const std::string& Y, std::optional<int> mode,
                              const engine::Console& console) {
    PaperConverter converter;
    // The console is captured by reference, so it must outlive the returned converter; mode is
    // copied.
    converter.beforePasses = [&console, mode](std::string& text) {
        text = app::txtModifier::question(text, mode, console);
    };
    converter.afterPasses = [](std::string& text) { markOptions(text, OptionForms::paper); };
    converter.cut.options = kOptionMarkers;
    // Copies name and Y, because the hook runs after this function has returned and the caller's
    // strings may be gone.
    converter.finish = [name, Y](QuestionRecord& record, const QuestionRecord* previous) {
        // N must already hold the question's number, as it is dereferenced unchecked: "7" under
        // name "mock" becomes "mock_7".
        record.N = name + "_" + std::string(*record.N);
        record.Y = Y;
        splitPassageAndRank(record, previous);
        applyLineBreakMarker(record);
    };
    return converter;
}

PaperConversion question(const ConverterFiles& files, const std::string& file, const std::string& name,
                         const std::string& Y, std::optional<int> mode) {
    return convertPaper(files, file, name, paperConverter(name, Y, mode, files.console));
}

bool answer(const ConverterFiles& files, const std::string& file, const std::string& name,
            std::size_t count) {
    return fillAnswersFromList(files, file, name, count, AnswerListReading{false, true});
}

} // namespace app::lib::txtToJson
