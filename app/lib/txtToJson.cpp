#include "app/lib/txtToJson.h"

#include "app/lib/OptionMarkers.h"
#include "app/lib/answerList.h"
#include "app/lib/convertPaper.h"
#include "app/lib/txtModifier.h"

namespace app::lib::txtToJson {

PaperConversion question(const ConverterFiles& files, const std::string& file, const std::string& name,
                         const std::string& Y, std::optional<int> mode) {
    PaperConverter converter;
    converter.beforePasses = [&files, mode](std::string& text) {
        text = app::txtModifier::question(text, mode, files.console);
    };
    converter.afterPasses = [](std::string& text) { markOptions(text, OptionForms::paper); };
    converter.cut.options = kOptionMarkers;
    converter.finish = [&name, &Y](QuestionRecord& record, const QuestionRecord* previous) {
        record.N = name + "_" + *record.N;
        record.Y = Y;
        splitPassageAndRank(record, previous);
        applyLineBreakMarker(record);
    };
    return convertPaper(files, file, name, converter);
}

bool answer(const ConverterFiles& files, const std::string& file, const std::string& name,
            std::size_t count) {
    return fillAnswersFromList(files, file, name, count, AnswerListReading{false, true});
}

} // namespace app::lib::txtToJson
