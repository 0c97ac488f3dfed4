#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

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

// The tables of hearts, notes and stars, each an object by question id (empty when missing).
struct QuestionMarks {
    engine::Json pastExam = engine::Json::object();
    engine::Json notebook = engine::Json::object();
    engine::Json saveProgress = engine::Json::object();
};

// The marker a note carries when the user hid its question.
inline constexpr std::string_view kHiddenMarker = "（此題已隱藏）";

// Keeps, in order, the questions the filter lets through.
void applyQuizFilter(QuestionList& list, QuizFilter filter, const QuestionMarks& marks);

// Hidden questions: under the hearts and notes filters they stay and go last (rank 50),
// in every other quiz they are left out.
void applyHiddenQuestions(QuestionList& list, QuizFilter filter, const engine::Json& notebook);

} // namespace app
