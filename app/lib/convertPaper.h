#pragma once

#include "app/lib/ConverterFiles.h"
#include "app/lib/paperQuestions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// What sets one paper converter apart from the others.
struct PaperConverter {
    std::function<void(std::string& text)> beforePasses; // run on the text as read
    bool dropsPageEndNote = true;                        // the passes also drop "【請接續背面】"
    std::function<void(std::string& text)> afterPasses;  // run once the text is framed by line breaks
    PaperCut cut;
    // Finishes each record cut; `previous` is the record before it in the list.
    std::function<void(QuestionRecord& record, const QuestionRecord* previous)> finish;
};

// The questions of a paper's text (read from `file`); nothing when the paper cannot be converted.
std::optional<QuestionList> cutPaper(std::string text, std::string_view file, const engine::Console& console,
                                     const PaperConverter& converter);

// Reads the paper `file`, cuts its questions and saves them as "<name>.json".
PaperConversion convertPaper(const ConverterFiles& files, const std::string& file, const std::string& name,
                             const PaperConverter& converter);

} // namespace app
