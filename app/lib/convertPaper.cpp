/*
 * Carries a paper from its text file to a saved question bank: the text is read, prepared, cut
 * into records and written. What differs between converters comes in as settings and hooks that
 * run at fixed points on the way. The first step that fails sets its flag in the result and ends
 * the run.
 */
#include "app/lib/convertPaper.h"

#include "app/lib/paperText.h"

namespace app {

std::optional<QuestionList> cutPaper(std::string text, std::string_view file, const engine::Console& console,
                                     const PaperConverter& converter) {
    // The hooks are optional, and calling an empty std::function throws, so each is tested before
    // use.
    if (converter.beforePasses)
        converter.beforePasses(text);
    if (!preparePaperText(text, converter.dropsPageEndNote, file, console))
        return std::nullopt;
    if (converter.afterPasses)
        converter.afterPasses(text);
    WorkingText working{std::move(text)};
    QuestionList records;
    for (auto& record : cutPaperQuestions(working, converter.cut)) {
        // The record is finished before it joins the list, so the last entry is still the one
        // before it, already finished; the first record gets null.
        if (converter.finish)
            converter.finish(record, records.empty() ? nullptr : records.back().get());
        records.push_back(std::make_shared<QuestionRecord>(std::move(record)));
    }
    return records;
}

PaperConversion convertPaper(const ConverterFiles& files, const std::string& file, const std::string& name,
                             const PaperConverter& converter) {
    PaperConversion result;
    auto paper = files.resources.read(file);
    if (!paper) {
        result.missing = true;
        return result;
    }
    const auto records = cutPaper(std::move(*paper), file, files.console, converter);
    // This tests for a list, not for questions in it: a paper in which none were found goes on to
    // the save with 0 records.
    if (!records) {
        result.stopped = true;
        return result;
    }
    if (!saveConvertedBank(files, name, *records)) {
        result.unsaved = true;
        return result;
    }
    result.records = static_cast<int>(records->size());
    return result;
}

} // namespace app
