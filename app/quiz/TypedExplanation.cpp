/*
 * Chooses the text the explanation editor opens with and puts the edited text back into the
 * question record passed in, clearing Link rather than storing an empty string.
 */
#include "app/quiz/TypedExplanation.h"

namespace app {

DetailDraft detailDraft(const engine::Json& added, const QuestionRecord& question) {
    if (question.N && added.is_object()) {
        const auto entry = added.find(*question.N);
        if (entry != added.end() && entry->is_object()) {
            const auto link = entry->find("Link");
            // An empty typed Link still wins here and opens an empty, replaceable draft.
            if (link != entry->end() && link->is_string()) {
                return {link->get<std::string>(), true};
            }
        }
    }
    if (question.Link && !question.Link->empty()) {
        return {std::string(*question.Link), false};
    }
    return {};
}

void applyTypedExplanation(QuestionRecord& question, const std::string& text) {
    if (text.empty()) {
        question.Link.reset();
    } else {
        question.Link = text;
    }
}

} // namespace app
