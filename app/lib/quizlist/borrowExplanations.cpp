/*
 * Gives quiz questions the Link of an identical question from another place in the papers.
 * Candidates come from the index by identity hash, the state callback supplies each one as it
 * stands now, and the full identity key settles the match. Questions are changed in place, so
 * results depend on quiz order.
 */
#include "app/lib/quizlist/borrowExplanations.h"

#include "app/records/QuestionFields.h"

#include <string>

namespace app {

namespace {

bool hasLink(const QuestionRecord& question) {
    return question.Link && !question.Link->empty();
}

// The field is looked up without a check, so name must be one the field table knows. Clearing the
// bit marks the value as plain text.
void setText(QuestionRecord& question, std::string_view name, const QuestionRecord::Text& value) {
    const auto* field = questionFields::find(name);
    question.*field->text = value;
    question.otherKind &= ~field->bit;
}

} // namespace

void borrowExplanations(const QuestionList& quiz, const ExplanationIndex& lenders, const LenderState& state,
                        const engine::Console& console) {
    QuestionRecord scratch;
    for (const auto& borrower : quiz) {
        auto& q = *borrower;
        if (!hasIdentity(q) || q.Q->empty())
            continue;
        const auto candidates = lenders.withIdentity(identityHash(q));
        if (candidates.empty())
            continue;
        const std::string key = identityKey(q);
        // The loop doesn't stop at a match: each later one overwrites Link and From and prints its
        // own line.
        for (const auto& candidate : candidates) {
            const QuestionRecord* p = state(candidate, scratch);
            // Equal hashes don't prove equal questions, hence the key comparison. Comparing N
            // keeps a question from borrowing from itself.
            if (p == nullptr || !hasLink(*p) || p->N == q.N || !hasIdentity(*p) || identityKey(*p) != key)
                continue;
            // Copied first: the lender may be the scratch that the next candidate reuses.
            const QuestionRecord::Text link = p->Link;
            const QuestionRecord::Text id = p->N;
            setText(q, "Link", link);
            setText(q, "From", id);
            console.print(q.N.value_or("") + " - " + id.value_or(""));
        }
    }
}

void borrowExplanations(const QuestionList& quiz, std::span<const QuestionList* const> lenders,
                        const engine::Console& console) {
    const ExplanationIndex index(lenders, engine::Json::object());
    borrowExplanations(
        quiz, index, [](const IndexedQuestion& lender, QuestionRecord&) { return lender.question; }, console);
}

} // namespace app
