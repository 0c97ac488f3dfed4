#include "app/lib/quizlist/ExplanationIndex.h"

#include "app/lib/quizlist/EntriesById.h"
#include "app/lib/quizlist/QuestionCorrections.h"

#include <algorithm>

namespace app {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// Calls `take` with each byte of the text that survives the comparison's normalising: spaces
// go, and in a question text newlines and ideographic spaces too.
template <typename Take> void forNormalisedBytes(std::string_view text, bool questionText, Take&& take) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ')
            continue;
        if (questionText) {
            if (c == '\n')
                continue;
            if (c == kIdeographicSpace[0] && text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
                i += kIdeographicSpace.size() - 1;
                continue;
            }
        }
        take(c);
    }
}

// FNV-1a, 64 bits.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashFactor = 1099511628211ull;

void hashByte(std::uint64_t& hash, unsigned char byte) {
    hash = (hash ^ byte) * kHashFactor;
}

} // namespace

bool hasIdentity(const QuestionRecord& question) {
    return question.Q && question.A && question.B && question.C;
}

std::string identityKey(const QuestionRecord& question) {
    std::string key;
    auto addPart = [&key](std::string_view text, bool questionText) {
        std::string part;
        part.reserve(text.size());
        forNormalisedBytes(text, questionText, [&part](char c) { part += c; });
        // Length first, so that the parts of a key never run into each other.
        key += std::to_string(part.size());
        key += ':';
        key += part;
    };
    addPart(*question.Q, true);
    for (const auto* option : {&question.A, &question.B, &question.C})
        addPart(**option, false);
    if (question.R) {
        key += "R";
        key += *question.R;
    }
    return key;
}

// Up to `count` of the last bytes of the question text that survive its normalising, last first:
// the ideographic space cannot overlap itself, so the same ones are found from either end.
template <typename Take> void forLastNormalisedBytes(std::string_view text, std::size_t count, Take&& take) {
    for (std::size_t end = text.size(); end > 0 && count > 0;) {
        const char c = text[end - 1];
        if (c == ' ' || c == '\n') {
            --end;
        } else if (end >= kIdeographicSpace.size() &&
                   text.substr(end - kIdeographicSpace.size(), kIdeographicSpace.size()) ==
                       kIdeographicSpace) {
            end -= kIdeographicSpace.size();
        } else {
            take(c);
            --end;
            --count;
        }
    }
}

std::uint64_t identityHash(const QuestionRecord& question) {
    // Of the end of the question text, the first option and the answer: identical questions hash
    // alike, the few others that share them are told apart by their keys, and the long question
    // texts of a whole bank are never read through.
    std::uint64_t hash = kHashStart;
    auto add = [&hash](char c) { hashByte(hash, static_cast<unsigned char>(c)); };
    forLastNormalisedBytes(*question.Q, 16, add);
    // A byte no UTF-8 text holds ends each part.
    hashByte(hash, 0xff);
    forNormalisedBytes(*question.A, false, add);
    if (question.R) {
        hashByte(hash, 0xff);
        for (char c : *question.R)
            add(c);
    }
    return hash;
}

ExplanationIndex::ExplanationIndex(std::span<const QuestionList* const> papers,
                                   const engine::Json& corrections) {
    const EntriesById corrected(corrections);
    struct Entry {
        std::uint64_t hash;
        IndexedQuestion question;
    };
    std::vector<Entry> entries;
    for (std::size_t paper = 0; paper < papers.size(); ++paper) {
        for (const auto& question : *papers[paper]) {
            const QuestionRecord* identity = question.get();
            QuestionRecord withCorrection;
            if (const auto* entry = corrected.find(question->N)) {
                withCorrection = *question;
                applyCorrection(withCorrection, *entry);
                identity = &withCorrection;
            }
            if (!hasIdentity(*identity))
                continue;
            entries.push_back({identityHash(*identity), {question.get(), static_cast<std::uint32_t>(paper)}});
        }
    }
    // Within one hash the questions stay in paper order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.hash < b.hash; });
    hashes_.reserve(entries.size());
    questions_.reserve(entries.size());
    for (const auto& entry : entries) {
        hashes_.push_back(entry.hash);
        questions_.push_back(entry.question);
    }
}

std::span<const IndexedQuestion> ExplanationIndex::withIdentity(std::uint64_t hash) const {
    const auto [first, last] = std::equal_range(hashes_.begin(), hashes_.end(), hash);
    return std::span<const IndexedQuestion>(questions_)
        .subspan(static_cast<std::size_t>(first - hashes_.begin()), static_cast<std::size_t>(last - first));
}

} // namespace app
