/*
 * Builds the settings that the shared paper conversion runs with, and passes answer lists on to
 * the shared reader with this format's flags.
 */
#include "app/txtToJson/txtToJson.h"

#include "app/lib/answerList.h"
#include "app/lib/txtModifier.h"

namespace app::txtToJson {

PaperConverter paperConverter(const std::string& name, const std::string& Y, const engine::Console& console) {
    PaperConverter converter;
    // Holds the console by reference, so the console must outlive the returned converter; name and
    // Y are copied below.
    converter.beforePasses = [&console](std::string& text) {
        text = txtModifier::question(text, std::nullopt, console);
    };
    converter.cut.options = {"(1)", "(2)", "(3)", "(4)"};
    converter.cut.endsWithoutQuestion = false;
    converter.finish = [name, Y](QuestionRecord& record, const QuestionRecord* previous) {
        // Reads N before replacing it, so each record must arrive with a number: "12" under name
        // "A" becomes "A_12".
        record.N = name + "_" + std::string(*record.N);
        record.Y = Y;
        // A record without Q still gets its N and Y.
        if (record.Q) {
            splitPassageAndRank(record, previous);
            applyLineBreakMarker(record);
        }
    };
    return converter;
}

PaperConversion question(const ConverterFiles& files, const std::string& file, const std::string& name,
                         const std::string& Y) {
    return convertPaper(files, file, name, paperConverter(name, Y, files.console));
}

bool answer(const ConverterFiles& files, const std::string& file, const std::string& name,
            std::size_t count) {
    return fillAnswersFromList(files, file, name, count, AnswerListReading{true, false});
}

} // namespace app::txtToJson
