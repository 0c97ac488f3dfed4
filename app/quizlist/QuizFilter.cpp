/*
 * Decides which questions stay in a quiz from the user's marks. applyQuizFilter picks one table
 * for the filter and tests each question's entry in it, where a null entry means the question has
 * no mark. applyHiddenQuestions works from the notebook alone and either removes hidden questions
 * or lowers their rank.
 */
#include "app/quizlist/QuizFilter.h"

#include "app/quizlist/EntriesById.h"
#include "app/quizlist/orderByRank.h"
#include "engine/KeyStore.h"

#include <algorithm>
#include <unordered_set>

namespace app {

namespace {

// Stars as stored; a value that is no number counts as none rather than stopping the quiz.
double starsOf(const engine::Json* entry) {
    if (!entry)
        return 0;
    if (entry->is_number())
        return entry->get<double>();
    if (entry->is_string())
        return engine::KeyStore::numberFromText(entry->get_ref<const std::string&>()).value_or(0);
    return 0;
}

const engine::Json& tableOf(QuizFilter filter, const QuestionMarks& marks) {
    switch (filter) {
    case QuizFilter::hearts:
        return marks.pastExam;
    case QuizFilter::notes:
        return marks.notebook;
    // The star filters all read the same table.
    default:
        return marks.saveProgress;
    }
}

bool passes(QuizFilter filter, const engine::Json* entry) {
    switch (filter) {
    case QuizFilter::none:
        return true;
    case QuizFilter::hearts:
        // A heart counts only as the number 1; the text "1" does not pass.
        return entry && entry->is_number() && entry->get<double>() == 1;
    case QuizFilter::notes:
        return entry != nullptr;
    case QuizFilter::starsUpTo0:
        // Tests for absence, not value: an entry holding 0 fails here but passes the two filters
        // below.
        return entry == nullptr;
    case QuizFilter::starsUpTo2:
        // A question without an entry counts as 0 stars and passes.
        return starsOf(entry) <= 2;
    case QuizFilter::starsUpTo4:
        return starsOf(entry) <= 4;
    }
    return true;
}

} // namespace

void applyQuizFilter(QuestionList& list, QuizFilter filter, const QuestionMarks& marks) {
    if (filter == QuizFilter::none)
        return;
    const EntriesById entries(tableOf(filter, marks));
    std::erase_if(list, [&](const auto& question) { return !passes(filter, entries.find(question->N)); });
}

void applyHiddenQuestions(QuestionList& list, QuizFilter filter, const engine::Json& notebook) {
    // Holds views of the notebook's keys, so the notebook must not change while the set is in use.
    std::unordered_set<std::string_view> hidden;
    if (notebook.is_object())
        for (const auto& [id, note] : notebook.items())
            if (note.is_string() &&
                note.get_ref<const std::string&>().find(kHiddenMarker) != std::string::npos)
                hidden.insert(id);
    if (hidden.empty())
        return;
    // A question without an id can't be matched and is never hidden.
    auto isHidden = [&](const auto& question) { return question->N && hidden.contains(*question->N); };
    if (filter == QuizFilter::hearts || filter == QuizFilter::notes) {
        for (const auto& question : list)
            if (isHidden(question))
                question->setRank(kLastRank);
        return;
    }
    std::erase_if(list, isHidden);
}

} // namespace app
