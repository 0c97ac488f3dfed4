#pragma once

#include "app/lib/questionMarks.h"
#include "app/records/QuestionRecord.h"

namespace app {

// Which questions of the chosen row a quiz plays, as the popups of the paper list choose it.
enum class QuizFilter {
    none,
    hearts,     // only questions whose heart is set
    notes,      // only questions that have a note
    starsUpTo0, // only questions that never earned a star
    starsUpTo2,
    starsUpTo4,
};

// Keeps, in order, the questions the filter lets through: the hearts and notes the paper figures
// count, and the questions whose star count is within the limit.
void applyQuizFilter(QuestionList& list, QuizFilter filter, const marks::QuestionMarks& stored);
// How many of the questions the filter lets through, by the same rule.
std::size_t countQuizFilter(const QuestionList& list, QuizFilter filter, const marks::QuestionMarks& stored);

// Hidden questions: under the hearts and notes filters they stay and go last (rank 50),
// in every other quiz they are left out.
void applyHiddenQuestions(QuestionList& list, QuizFilter filter, const marks::MarkTable& notebook);

} // namespace app
