/*
 * Translates between option letters and 1-based stored indices and decides the order in which
 * options are displayed. optionCount sets the bounds the other lookups rely on. A shuffle
 * rearranges indices only and leaves the record alone, so answer letters keep naming the same
 * options in any display order.
 */
#include "app/quiz/optionSequence.h"

#include <algorithm>
#include <numeric>

namespace app {

namespace {

constexpr std::string_view kKeepsOrderMark = "選項";
constexpr std::string_view kStaysLastMark = "以上";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

int optionCount(const QuestionRecord& question) {
    int count = 0;
    // The null test must come before the dereference. With A, B and D present the count is 2,
    // because C ends the run.
    while (count < kMaxOptions && question.option(optionLetter(count + 1)) != nullptr &&
           question.option(optionLetter(count + 1))->has_value()) {
        ++count;
    }
    return count;
}

char optionLetter(int storedIndex) {
    return static_cast<char>('A' + storedIndex - 1);
}

std::optional<std::string_view> optionText(const QuestionRecord& question, int storedIndex) {
    if (storedIndex < 1 || storedIndex > optionCount(question)) {
        return std::nullopt;
    }
    return **question.option(optionLetter(storedIndex));
}

OptionSequence optionSequence(const QuestionRecord& question, const OptionOrderSettings& settings,
                              engine::Random& random) {
    const int count = optionCount(question);
    OptionSequence sequence(static_cast<std::size_t>(count));
    std::iota(sequence.begin(), sequence.end(), 1);
    // The count test also protects the dereference below, since optionText returns nothing for
    // index 0.
    if (settings.browseMode || !settings.shuffleOptions || count == 0) {
        return sequence;
    }
    const std::string_view last = *optionText(question, count);
    if (contains(last, kKeepsOrderMark)) {
        return sequence;
    }
    if (contains(last, kStaysLastMark)) {
        // The last index sits out the shuffle: with 4 options, 1 to 3 are shuffled, perhaps to 3,
        // 1, 2, and 4 goes back on the end.
        sequence.pop_back();
        engine::shuffleTable(sequence, random);
        sequence.push_back(count);
    } else {
        engine::shuffleTable(sequence, random);
    }
    return sequence;
}

std::vector<OptionSequence> optionSequences(const QuestionList& list, const OptionOrderSettings& settings,
                                            engine::Random& random) {
    std::vector<OptionSequence> sequences;
    sequences.reserve(list.size());
    for (const auto& question : list) {
        sequences.push_back(optionSequence(*question, settings, random));
    }
    return sequences;
}

bool isOrderOf(const OptionSequence& sequence, int count) {
    if (static_cast<int>(sequence.size()) != count) {
        return false;
    }
    // One extra slot lets indices from 1 be used directly. With the size already equal to count,
    // being in range and unrepeated proves a full permutation; 1, 3, 3 fails at the second 3.
    std::vector<bool> seen(static_cast<std::size_t>(count) + 1, false);
    for (int index : sequence) {
        if (index < 1 || index > count || seen[static_cast<std::size_t>(index)]) {
            return false;
        }
        seen[static_cast<std::size_t>(index)] = true;
    }
    return true;
}

} // namespace app
