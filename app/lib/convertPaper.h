#pragma once

#include "app/lib/ConverterFiles.h"
#include "app/lib/paperQuestions.h"

#include <functional>
#include <string>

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

// Reads the paper `file`, prepares its text, cuts its questions and saves them as "<name>.json".
PaperConversion convertPaper(const ConverterFiles& files, const std::string& file, const std::string& name,
                             const PaperConverter& converter);

} // namespace app
