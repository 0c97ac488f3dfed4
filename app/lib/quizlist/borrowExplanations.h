#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/Console.h"

#include <span>
#include <string_view>

namespace app {

// A question of the quiz without the explanation it deserves takes the Link of an identical
// question of the listed papers (same text up to spacing, same first three options, same answer)
// and names it in From. Borrowers go in quiz order; among lenders the last in paper order wins,
// and a question that borrowed lends its new Link to those after it. Prints "<N> - <lender N>".
void borrowExplanations(const QuestionList& quiz, std::span<const QuestionList* const> lenders,
                        const engine::Console& console);

} // namespace app
