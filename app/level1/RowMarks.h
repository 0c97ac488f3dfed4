#pragma once

#include "app/lib/questionMarks.h"
#include "app/lib/quizlist/QuizFilter.h"
#include "app/records/QuestionRecord.h"
#include "engine/Files.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace app {

// One choice of the star popup: the quiz of the row's questions within a star limit.
struct StarChoice {
    int limit = 0;
    QuizFilter filter = QuizFilter::starsUpTo0;
    std::size_t count = 0; // the row's questions that pass; 0 leaves the choice disabled
};

// The three choices (at most 0, 2 and 4 stars), counted from the star table by the quiz's own rule.
std::array<StarChoice, 3> starChoices(const QuestionList& rowQuestions, const marks::MarkTable& saveProgress);

// Deletes every entry of the row's questions from the store and writes it back whole, also when
// nothing was deleted (a missing store is written empty). False when nothing could be written.
bool resetMarks(const engine::DocumentsFolder& documents, marks::MarkFile file,
                const QuestionList& rowQuestions);

} // namespace app
