/*
 * Sorts questions by dropping them into one bucket per rank and joining the buckets, which keeps
 * the list order within a rank.
 */
#include "app/lib/quizlist/orderByRank.h"

#include <array>
#include <cmath>

namespace app {

QuestionList orderByRank(const QuestionList& list) {
    std::array<QuestionList, kLastRank + 1> byRank;
    for (const auto& question : list) {
        auto rank = question->SE ? question->rank() : std::optional<double>(0);
        // Checked before the cast to an index: 2.5, -1, 51 and NaN are all left out.
        if (!rank || *rank < 0 || *rank > kLastRank || *rank != std::floor(*rank))
            continue;
        question->setRank(*rank);
        byRank[static_cast<std::size_t>(*rank)].push_back(question);
    }
    QuestionList ordered;
    ordered.reserve(list.size());
    for (const auto& rank : byRank)
        ordered.insert(ordered.end(), rank.begin(), rank.end());
    return ordered;
}

} // namespace app
