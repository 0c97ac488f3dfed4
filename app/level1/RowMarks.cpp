/*
 * Counts how many of a row's questions each star limit lets through, and erases the marks of a
 * row's questions from one mark file.
 */
#include "app/level1/RowMarks.h"

namespace app {

std::array<StarChoice, 3> starChoices(const QuestionList& rowQuestions,
                                      const marks::MarkTable& saveProgress) {
    std::array<StarChoice, 3> choices{
        {{0, QuizFilter::starsUpTo0}, {2, QuizFilter::starsUpTo2}, {4, QuizFilter::starsUpTo4}}};
    // The filter expects a whole set of marks; only the star table is filled, and the others stay
    // empty.
    marks::QuestionMarks stored;
    stored.saveProgress = saveProgress;
    for (auto& choice : choices)
        choice.count = countQuizFilter(rowQuestions, choice.filter, stored);
    return choices;
}

bool resetMarks(const engine::DocumentsFolder& documents, marks::MarkFile file,
                const QuestionList& rowQuestions) {
    marks::MarkTable table = marks::loadMarks(documents, file);
    // Entries are erased by the question's current id, so the questions must carry the same ids
    // under which their marks were saved.
    for (const auto& question : rowQuestions)
        if (question->N)
            table.erase(*question->N);
    return marks::saveMarks(documents, table, file);
}

} // namespace app
