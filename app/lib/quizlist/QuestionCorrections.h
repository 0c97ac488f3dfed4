#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

#include <span>

namespace app {

// Lays one correction entry over a question: each field the entry holds with the kind it must
// have (a text; for SE a number or a text spelling one) replaces the question's. Null, other
// kinds and entries that are not objects change nothing, so no table can break a quiz.
void applyCorrection(QuestionRecord& question, const engine::Json& entry);
// Lays an entry of the added explanations over a question: its Link, when it holds a text.
void applyAddedExplanation(QuestionRecord& question, const engine::Json& entry);

// Applies a table from question id to entry over every question of the lists.
void applyCorrectionTable(const engine::Json& table, std::span<const QuestionList* const> lists);

// Explanations typed into the desktop editor: question id to an object whose Link replaces the
// question's.
void applyAddedExplanations(const engine::Json& table, std::span<const QuestionList* const> lists);

// Both of the above in one walk over the lists, with the same outcome as the correction table
// followed by the explanations.
void applyCorrectionsAndExplanations(const engine::Json& corrections, const engine::Json& explanations,
                                     std::span<const QuestionList* const> lists);

} // namespace app
