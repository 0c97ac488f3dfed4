#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace app {

// A question of the listed papers that may lend its explanation, with the place of its paper
// among the listed ones.
struct IndexedQuestion {
    const QuestionRecord* question = nullptr;
    std::uint32_t paper = 0;
};

// The questions of the listed papers found by what makes two questions identical (their text up
// to spacing, their first three options, their answer), as the built-in corrections leave them.
// Made once when the papers are listed, it lets a quiz find the questions that lend it
// explanations without walking the whole bank.
class ExplanationIndex {
  public:
    ExplanationIndex() = default;
    ExplanationIndex(std::span<const QuestionList* const> papers, const engine::Json& corrections);

    // The questions whose identity hashes as `hash` (see identityHash), in paper order.
    std::span<const IndexedQuestion> withIdentity(std::uint64_t hash) const;

  private:
    std::vector<std::uint64_t> hashes_; // in order, parallel to questions_
    std::vector<IndexedQuestion> questions_;
};

// The index last made and the lists it was made of, which keep its questions alive: made again
// only when the listed questions are others.
struct KeptLenders {
    std::vector<QuestionList> papers;
    std::shared_ptr<const ExplanationIndex> index;
};

// Whether a question has the fields two identical questions share: Q, A, B and C.
bool hasIdentity(const QuestionRecord& question);
// Equal keys mean the two questions count as identical. For a question that has an identity.
std::string identityKey(const QuestionRecord& question);
// A hash that identical questions share, made without building the key (of the end of their
// question text, their first option and their answer).
std::uint64_t identityHash(const QuestionRecord& question);

} // namespace app
