#pragma once

#include "app/lib/quizlist/ExplanationIndex.h"
#include "app/records/QuestionRecord.h"
#include "engine/Console.h"

#include <functional>
#include <span>
#include <string_view>

namespace app {

// How a lender stands when the quiz is built: nothing when it lends nothing to this quiz, or the
// question as it is at that moment (a question of the quiz that borrowed lends its new Link).
// `scratch` may hold what is handed back.
using LenderState =
    std::function<const QuestionRecord*(const IndexedQuestion& lender, QuestionRecord& scratch)>;

// A question of the quiz without the explanation it deserves takes the Link of an identical
// question of the listed papers (same text up to spacing, same first three options, same answer)
// and names it in From. Borrowers go in quiz order; among lenders the last in paper order wins,
// and a question that borrowed lends its new Link to those after it. Prints "<N> - <lender N>".
void borrowExplanations(const QuestionList& quiz, const ExplanationIndex& lenders, const LenderState& state,
                        const engine::Console& console);

// The same over lists whose questions stand as they are, the quiz's among them.
void borrowExplanations(const QuestionList& quiz, std::span<const QuestionList* const> lenders,
                        const engine::Console& console);

} // namespace app
