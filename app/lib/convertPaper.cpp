#include "app/lib/convertPaper.h"

#include "app/lib/paperText.h"

namespace app {

PaperConversion convertPaper(const ConverterFiles& files, const std::string& file, const std::string& name,
                             const PaperConverter& converter) {
    PaperConversion result;
    const auto paper = files.resources.read(file);
    if (!paper) {
        result.missing = true;
        return result;
    }
    WorkingText working{*paper};
    if (converter.beforePasses)
        converter.beforePasses(working.text);
    if (!preparePaperText(working.text, converter.dropsPageEndNote, file, files.console)) {
        result.stopped = true;
        return result;
    }
    if (converter.afterPasses)
        converter.afterPasses(working.text);
    QuestionList records;
    for (auto& record : cutPaperQuestions(working, converter.cut)) {
        if (converter.finish)
            converter.finish(record, records.empty() ? nullptr : records.back().get());
        records.push_back(std::make_shared<QuestionRecord>(std::move(record)));
    }
    if (!saveConvertedBank(files, name, records)) {
        result.unsaved = true;
        return result;
    }
    result.records = static_cast<int>(records.size());
    return result;
}

} // namespace app
