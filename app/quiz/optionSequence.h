#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// The quiz offers at most the options A to M.
inline constexpr int kMaxOptions = 13;

// The number of options: the letters from A up to the first absent one (an empty text counts as
// present), at most 13.
int optionCount(const QuestionRecord& question);
// 1 for A up to 13 for M.
char optionLetter(int storedIndex);
// The option of a stored index; nothing outside the question's options.
std::optional<std::string_view> optionText(const QuestionRecord& question, int storedIndex);

// One question's stored indices in display order; empty for a question without options.
using OptionSequence = std::vector<int>;

struct OptionOrderSettings {
    bool browseMode = false;     // setting_showAnswer reads 1: always stored order
    bool shuffleOptions = false; // setting_random_answer reads 0 (the key's sense is inverted)
};

// Stored order, shuffled when the settings ask for it, unless the last option names "選項"; a
// last option naming "以上" stays last.
OptionSequence optionSequence(const QuestionRecord& question, const OptionOrderSettings& settings,
                              engine::Random& random);
std::vector<OptionSequence> optionSequences(const QuestionList& list, const OptionOrderSettings& settings,
                                            engine::Random& random);

// Whether the sequence holds each of 1..count exactly once.
bool isOrderOf(const OptionSequence& sequence, int count);

} // namespace app
