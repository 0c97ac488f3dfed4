#include "app/quizlist/QuizFilter.h"

#include "app/quizlist/orderByRank.h"
#include "engine/KeyStore.h"

#include <algorithm>

namespace app {

namespace {

const engine::Json* entryOf(const engine::Json& table, const QuestionRecord& question) {
    if (!question.N || !table.is_object())
        return nullptr;
    auto found = table.find(*question.N);
    if (found == table.end() || found->is_null())
        return nullptr;
    return &*found;
}

// Stars as stored; a value that is no number counts as none rather than stopping the quiz.
double starsOf(const engine::Json& saveProgress, const QuestionRecord& question) {
    const auto* entry = entryOf(saveProgress, question);
    if (!entry)
        return 0;
    if (entry->is_number())
        return entry->get<double>();
    if (entry->is_string())
        return engine::KeyStore::numberFromText(entry->get_ref<const std::string&>()).value_or(0);
    return 0;
}

bool passes(QuizFilter filter, const QuestionMarks& marks, const QuestionRecord& question) {
    switch (filter) {
    case QuizFilter::none:
        return true;
    case QuizFilter::hearts: {
        const auto* heart = entryOf(marks.pastExam, question);
        return heart && heart->is_number() && heart->get<double>() == 1;
    }
    case QuizFilter::notes:
        return entryOf(marks.notebook, question) != nullptr;
    case QuizFilter::starsUpTo0:
        return entryOf(marks.saveProgress, question) == nullptr;
    case QuizFilter::starsUpTo2:
        return starsOf(marks.saveProgress, question) <= 2;
    case QuizFilter::starsUpTo4:
        return starsOf(marks.saveProgress, question) <= 4;
    }
    return true;
}

bool isHidden(const engine::Json& notebook, const QuestionRecord& question) {
    const auto* note = entryOf(notebook, question);
    return note && note->is_string() &&
           note->get_ref<const std::string&>().find(kHiddenMarker) != std::string::npos;
}

} // namespace

void applyQuizFilter(QuestionList& list, QuizFilter filter, const QuestionMarks& marks) {
    if (filter == QuizFilter::none)
        return;
    std::erase_if(list, [&](const auto& question) { return !passes(filter, marks, *question); });
}

void applyHiddenQuestions(QuestionList& list, QuizFilter filter, const engine::Json& notebook) {
    if (filter == QuizFilter::hearts || filter == QuizFilter::notes) {
        for (const auto& question : list)
            if (isHidden(notebook, *question))
                question->setRank(kLastRank);
        return;
    }
    std::erase_if(list, [&](const auto& question) { return isHidden(notebook, *question); });
}

} // namespace app
