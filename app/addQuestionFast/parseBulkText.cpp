/*
 * Turns a pasted numbered text into question records by cutting the parts out of one shared
 * working copy. The copy is first normalised and its option and answer markers unified, then
 * questions are taken in ascending number order. Each take gets the same mutable copy, so the
 * order of the calls matters.
 */
#include "app/addQuestionFast/parseBulkText.h"

#include "app/lib/OptionMarkers.h"
#include "app/lib/ReplaceText.h"
#include "app/lib/normaliseAnswer.h"
#include "app/lib/questionEnd.h"
#include "app/lib/takeBetween.h"

#include <string>

namespace app {

namespace {

WorkingText prepare(std::string_view text) {
    WorkingText working;
    working.text.reserve(text.size() + 2);
    // The added line breaks give the first line one before it and the last line one after it, like
    // the lines between; the reserve above counts these two characters.
    working.text += '\n';
    working.text += text;
    working.text += '\n';
    replaceEvery(working.text, "\r", "");
    replaceEvery(working.text, "(R)", kAnswerMarker);
    markOptions(working.text, OptionForms::bulk);
    return working;
}

// One question from the working text, or nothing when a part of it is missing.
std::optional<QuestionRecord> takeQuestion(WorkingText& working, std::size_t number,
                                           std::string_view bankId) {
    QuestionRecord record;
    record.Q = takeBetween(working, TakeStart{std::to_string(number), true}, kOptionMarkers[0]);
    record.A = takeBetween(working, TakeStart::at(kOptionMarkers[0]), kOptionMarkers[1]);
    record.B = takeBetween(working, TakeStart::at(kOptionMarkers[1]), kOptionMarkers[2]);
    record.C = takeBetween(working, TakeStart::at(kOptionMarkers[2]), kOptionMarkers[3]);
    record.D = takeBetween(working, TakeStart::at(kOptionMarkers[3]), kAnswerMarker);
    record.R = takeBetween(working, TakeStart::at(kAnswerMarker), answerEnd(working, number + 1));
    record.N = std::string(bankId) + "_" + std::to_string(number);
    // For question 1 without an answer, D ends at "\n2"; if that is nowhere in the text, it is
    // appended so the last option still has an end mark.
    if (record.C && !record.D) {
        // Written without answers: the fourth option runs to the next number line, or to the end.
        const std::string nextLine = "\n" + std::to_string(number + 1);
        if (working.find(nextLine) == std::string::npos)
            working.text += nextLine;
        record.D = takeBetween(working, TakeStart::at(kOptionMarkers[3]), nextLine);
        // An empty string, unlike an unset value, counts as present in the check below.
        record.R = std::string();
    }
    if (!record.Q || !record.A || !record.B || !record.C || !record.D || !record.R)
        return std::nullopt;
    record.R = normaliseAnswer(std::string(*record.R));
    return record;
}

} // namespace

QuestionList parseBulkText(std::string_view text, std::string_view bankId) {
    WorkingText working = prepare(text);
    QuestionList questions;
    for (std::size_t number = 1; number <= kBulkQuestionLimit; ++number) {
        auto record = takeQuestion(working, number, bankId);
        // Stopping here keeps the questions already gathered; a text whose first question is
        // incomplete gives an empty list.
        if (!record)
            break;
        questions.push_back(std::make_shared<QuestionRecord>(std::move(*record)));
    }
    return questions;
}

} // namespace app
