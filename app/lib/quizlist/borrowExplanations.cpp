#include "app/lib/quizlist/borrowExplanations.h"

#include "app/records/QuestionFields.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace app {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// Copies the bytes of the text that survive the comparison's normalising to `out`, which has
// room for the whole text; returns how many there are.
std::size_t normaliseInto(char* out, std::string_view text, bool questionText) {
    std::size_t kept = 0;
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
        out[kept++] = c;
    }
    return kept;
}

// Appends the normalised text, so that `text` grows by it; returns its length.
std::size_t appendNormalisedBytes(std::string& text, std::string_view from, bool questionText) {
    const auto start = text.size();
    text.resize(start + from.size());
    const auto kept = normaliseInto(text.data() + start, from, questionText);
    text.resize(start + kept);
    return kept;
}

// The first option, spacing removed: cheap to hash, and it reads no more of a lender than that
// option, so most lenders are passed over without keying them in full. `scratch` is reused so
// that hashing allocates nothing.
std::uint64_t fingerprint(const QuestionRecord& question, std::string& scratch) {
    scratch.clear();
    appendNormalisedBytes(scratch, *question.A, false);
    return std::hash<std::string_view>{}(scratch);
}

// Length first, so that the parts of a key never run into each other.
void appendNormalised(std::string& key, std::string_view text, bool questionText) {
    const auto start = key.size();
    const auto kept = appendNormalisedBytes(key, text, questionText);
    key.insert(start, std::to_string(kept) + ':');
}

bool hasLink(const QuestionRecord& question) {
    return question.Link && !question.Link->empty();
}

bool comparable(const QuestionRecord& question) {
    return question.Q && question.A && question.B && question.C;
}

// Equal keys mean the two questions count as identical.
std::string identityKey(const QuestionRecord& question) {
    std::string key;
    key.reserve(question.Q->size() + question.A->size() + question.B->size() + question.C->size() + 16);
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
    std::string scratch;
    for (std::size_t i = 0; i < quiz.size(); ++i) {
        const auto& q = *quiz[i];
        if (!comparable(q) || q.Q->empty())
            continue;
        borrowerKeys[i] = identityKey(q);
        borrowerHashes.insert(fingerprint(q, scratch));
    }
    if (borrowerHashes.empty())
        return;

    // Only a question with an explanation, or one of the quiz that may borrow one below, can
    // lend; checking that first spares reading the texts of most of the bank.
    std::unordered_set<const QuestionRecord*> borrowers;
    for (const auto& q : quiz)
        borrowers.insert(q.get());
    auto mayLend = [&](const QuestionRecord& p) { return hasLink(p) || borrowers.contains(&p); };

    std::unordered_map<std::string, std::vector<QuestionRecord*>> lendersByKey;
    for (const auto* list : lenders)
        for (const auto& p : *list)
            if (mayLend(*p) && p->A && borrowerHashes.contains(fingerprint(*p, scratch)) && comparable(*p))
                lendersByKey[identityKey(*p)].push_back(p.get());

    for (std::size_t i = 0; i < quiz.size(); ++i) {
        if (borrowerKeys[i].empty())
            continue;
        auto found = lendersByKey.find(borrowerKeys[i]);
        if (found == lendersByKey.end())
            continue;
        auto& q = *quiz[i];
        for (const auto* p : found->second) {
            if (!hasLink(*p) || p->N == q.N)
                continue;
            setText(q, "Link", p->Link);
            setText(q, "From", p->N);
            console.print(q.N.value_or("") + " - " + p->N.value_or(""));
        }
    }
}

} // namespace app
