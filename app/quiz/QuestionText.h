#pragma once

#include "app/records/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Whether the quiz shows its questions in English mode, worked out at each entry from the
// edition title, the subject and the bank name.
bool isEnglishMode(std::string_view appTitle, std::string_view select0, std::string_view select1);
// The listening banks play a sound in place of the question text.
bool isListeningBank(std::string_view select1);

// A passage that is drawn: present, not empty, not a run of one to seven blanks.
bool isDrawnPassage(const Text& passage);
// "(多選題)" and an empty line before the text of a multiple-answer question.
std::string plainQuestionText(std::string_view question, std::string_view answerLetters);
// Whether the question text takes room (an empty one is carried by its picture).
bool questionTextTakesRoom(std::string_view question);

// English mode rewrites the record's text: runs of underscores become one, and the blank numbers
// of cloze questions become "(<n>)* 為" ("*" marks the number red). Drawing again changes nothing.
std::string collapseUnderscores(std::string text);
std::string markClozeNumbers(std::string text);

// A stacked fraction written "^" + two marker bytes + numerator + "&&" + one byte + denominator.
struct StackedFraction {
    std::string numerator;
    std::string denominator;
};
// Nothing unless the text starts with "^" and holds "&&". Cuts fall on character boundaries.
std::optional<StackedFraction> stackedFraction(std::string_view text);

} // namespace app
