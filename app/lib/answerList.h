#pragma once

#include "app/lib/ConverterFiles.h"
#include "app/records/QuestionRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// An answer list as one line of answers each followed by a space.
std::string answerListLine(std::string_view text);

// The name of the list's second transcription: every ".txt" becomes "A.txt" ("112.txt", "112A.txt").
std::string secondTranscriptionName(std::string_view file);

// The first byte position (from 1) at which `second` differs from `first`, over the length of
// `first`; a `second` that only runs on past `first` differs just after its end. Nothing when equal.
std::optional<std::size_t> firstDifference(std::string_view first, std::string_view second);

// Compares the prepared list with its prepared second transcription and, on a difference, shows
// the alert "<file>答案不一樣" / "第<n>個" with n the position halved (the answer's index from 0
// when each answer is one letter).
void reportTranscriptionDifference(const ConverterFiles& files, std::string_view file, std::string_view first,
                                   std::string_view second);

// Answer digits 1 to 5 become the letters A to E.
void answerDigitsToLetters(std::string& text);
// Full-width "Ａ" to "Ｅ" become A to E, and "＃" becomes "#".
void fullWidthAnswersToLetters(std::string& text);

// Gives the first `count` records, or as many as there are, the answers of the line in order: each
// answer runs up to the next space. Past the last space an answer is empty and one character of
// the line is skipped.
void assignSpacedAnswers(QuestionList& records, std::string text, std::size_t count);

// How a converter reads its answer list.
struct AnswerListReading {
    bool printsLists = false;   // both prepared lists go to the console before they are compared
    bool readsFullWidth = true; // full-width letters and "＃" count as answers too
};

// Fills R of the first `count` records of "<name>.json" from the answer list `file` of the resource
// folder, after comparing it with its second transcription, then puts the saved records in front
// of `aaa`; false when the bank or the list is missing or the bank could not be saved.
bool fillAnswersFromList(const ConverterFiles& files, const std::string& file, const std::string& name,
                         std::size_t count, const AnswerListReading& reading);

// When the shared scratch list `aaa` exists, reads "<name>.json" back and puts its records in
// front of the list, in their order.
void putInFrontOfScratchList(const ConverterFiles& files, const std::string& name);

} // namespace app
