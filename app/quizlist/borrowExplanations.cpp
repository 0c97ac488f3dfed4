#include "app/quizlist/borrowExplanations.h"

#include "app/records/QuestionFields.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace app {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// Calls `take` with each byte of the text that survives the comparison's normalising.
template <typename Take> void forNormalisedBytes(std::string_view text, bool questionText, Take take) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ')
            continue;
        if (questionText) {
            if (c == '\n')
                continue;
            if (c == kIdeographicSpace[0] && text.substr(i, 3) == kIdeographicSpace) {
                i += kIdeographicSpace.size() - 1;
                continue;
            }
        }
        take(c);
    }
}

// The answer and the first option, spacing removed: cheap to hash, and enough to pass over most
// lenders without keying them in full.
std::uint64_t fingerprint(const QuestionRecord& question) {
    std::uint64_t hash = 1469598103934665603ull;
    auto take = [&](char c) { hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull; };
    forNormalisedBytes(*question.A, false, take);
    take('\xFF'); // never a byte of UTF-8 text
    if (question.R)
        for (char c : *question.R)
            take(c);
    return hash;
}

void appendNormalised(std::string& key, std::string_view text, bool questionText) {
    std::string part;
    forNormalisedBytes(text, questionText, [&](char c) { part += c; });
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

bool comparable(const QuestionRecord& question) {
    return question.Q && question.A && question.B && question.C;
}

// Equal keys mean the two questions count as identical.
std::string identityKey(const QuestionRecord& question) {
    std::string key;
    appendNormalised(key, *question.Q, true);
    for (const auto* option : {&question.A, &question.B, &question.C})
        appendNormalised(key, **option, false);
    if (question.R) {
        key += "R";
        key += *question.R;
    }
    return key;
}

void setText(QuestionRecord& question, std::string_view name, const QuestionRecord::Text& value) {
    const auto* field = questionFields::find(name);
    question.*field->text = value;
    question.otherKind &= ~field->bit;
}

} // namespace

void borrowExplanations(const QuestionList& quiz, std::span<const QuestionList* const> lenders,
                        const engine::Console& console) {
    // Only lenders whose fingerprint matches a borrower's are keyed in full, which keeps the pass
    // cheap over a whole bank.
    std::vector<std::string> borrowerKeys(quiz.size());
    std::unordered_set<std::uint64_t> borrowerHashes;
    for (std::size_t i = 0; i < quiz.size(); ++i) {
        const auto& q = *quiz[i];
        if (!comparable(q) || q.Q->empty())
            continue;
        borrowerKeys[i] = identityKey(q);
        borrowerHashes.insert(fingerprint(q));
    }
    if (borrowerHashes.empty())
        return;

    std::unordered_map<std::string, std::vector<QuestionRecord*>> lendersByKey;
    for (const auto* list : lenders)
        for (const auto& p : *list)
            if (comparable(*p) && borrowerHashes.contains(fingerprint(*p)))
                lendersByKey[identityKey(*p)].push_back(p.get());

    for (std::size_t i = 0; i < quiz.size(); ++i) {
        if (borrowerKeys[i].empty())
            continue;
        auto found = lendersByKey.find(borrowerKeys[i]);
        if (found == lendersByKey.end())
            continue;
        auto& q = *quiz[i];
        for (const auto* p : found->second) {
            if (!p->Link || p->Link->empty() || p->N == q.N)
                continue;
            setText(q, "Link", p->Link);
            setText(q, "From", p->N);
            console.print(q.N.value_or("") + " - " + p->N.value_or(""));
        }
    }
}

} // namespace app
