/*
 * Narrows a quiz's question list by the player's marks. applyQuizFilter and countQuizFilter share
 * one path: tableOf picks the mark table for the filter, EntriesById looks up each question's
 * entry by its N, and passes decides. applyHiddenQuestions is a separate step that reads the
 * notebook alone and either removes hidden questions or ranks them last, which takes effect once
 * orderByRank sorts the list.
 */
#include "app/lib/quizlist/QuizFilter.h"

#include "app/lib/quizlist/EntriesById.h"
#include "app/lib/quizlist/orderByRank.h"

#include <algorithm>
#include <unordered_set>

namespace app {

namespace {

// The three star limits share the default branch. So does none, whose table is never judged, as
// passes lets every entry through.
const marks::MarkTable& tableOf(QuizFilter filter, const marks::QuestionMarks& stored) {
    switch (filter) {
    case QuizFilter::hearts:
        return stored.pastExam;
    case QuizFilter::notes:
        return stored.notebook;
    default:
        return stored.saveProgress;
    }
}

// The star limits are inclusive: a question with three stars fails starsUpTo2 and passes
// starsUpTo4.
bool passes(QuizFilter filter, const engine::Json* entry) {
    switch (filter) {
    case QuizFilter::none:
        return true;
    case QuizFilter::hearts:
        return marks::countsAsHearted(entry);
    case QuizFilter::notes:
        return marks::hasNote(entry);
    case QuizFilter::starsUpTo0:
        return marks::starCount(entry) == 0;
    case QuizFilter::starsUpTo2:
        return marks::starCount(entry) <= 2;
    case QuizFilter::starsUpTo4:
        return marks::starCount(entry) <= 4;
    }
    return true;
}

} // namespace

void applyQuizFilter(QuestionList& list, QuizFilter filter, const marks::QuestionMarks& stored) {
    if (filter == QuizFilter::none)
        return;
    const EntriesById entries(tableOf(filter, stored).json());
    std::erase_if(list, [&](const auto& question) { return !passes(filter, entries.find(question->N)); });
}

std::size_t countQuizFilter(const QuestionList& list, QuizFilter filter, const marks::QuestionMarks& stored) {
    const EntriesById entries(tableOf(filter, stored).json());
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [&](const auto& question) {
        return passes(filter, entries.find(question->N));
    }));
}

// When nothing is hidden, the list and its ranks stay untouched. A question without an N can't be
// matched to a note, so it counts as visible.
void applyHiddenQuestions(QuestionList& list, QuizFilter filter, const marks::MarkTable& notebook) {
    std::unordered_set<std::string_view> hidden;
    for (const auto& [id, note] : notebook.json().items())
        if (marks::hidesQuestion(&note))
            hidden.insert(id);
    if (hidden.empty())
        return;
    auto isHidden = [&](const auto& question) { return question->N && hidden.contains(*question->N); };
    // The rank is written into the question record itself, replacing its SE, while the list keeps
    // its order here.
    if (filter == QuizFilter::hearts || filter == QuizFilter::notes) {
        for (const auto& question : list)
            if (isHidden(question))
                question->setRank(kLastRank);
        return;
    }
    std::erase_if(list, isHidden);
}

} // namespace app
