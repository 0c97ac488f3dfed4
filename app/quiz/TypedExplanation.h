#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

#include <string>

namespace app {

// What the desktop explanation editor opens with for a question.
struct DetailDraft {
    std::string text;
    bool replaceable = true; // false: the explanation came with the bank; it can be read, not replaced
};

// The explanation typed earlier for the question (its entry in the added explanations, when that
// is a text); otherwise the question's own explanation, read-only; otherwise nothing.
DetailDraft detailDraft(const engine::Json& added, const QuestionRecord& question);

// The shown question after "OK": the typed text as its explanation, none for an empty text.
void applyTypedExplanation(QuestionRecord& question, const std::string& text);

} // namespace app
