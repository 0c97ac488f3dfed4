#pragma once

#include "app/lib/takeBetween.h"
#include "app/records/QuestionRecord.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// How a converter cuts a paper's questions.
struct PaperCut {
    std::array<std::string_view, 4> options; // the option markers as they stand in the working text
    // A number whose question is not found ends the list; otherwise one whose first option is
    // not found does, and a record may lack its question.
    bool endsWithoutQuestion = true;
    // The question loses the character after its number (normally the full stop).
    bool dropsSeparator = true;
};

// The questions of a paper's working text, numbers 1 to 1000, each starting on a line that
// begins with its number: N the number, Q and the options A to D that were found (others absent).
std::vector<QuestionRecord> cutPaperQuestions(WorkingText& working, const PaperCut& cut);

// The markers written into a question: the text before "QQQQQQ" becomes the passage QQ ("777"
// takes the previous record's), the text after "SSSEEE" the rank SE.
void splitPassageAndRank(QuestionRecord& record, const QuestionRecord* previous);
// "換行吧" becomes a line break in the passage, the question and the options.
void applyLineBreakMarker(QuestionRecord& record);

} // namespace app
