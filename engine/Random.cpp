/*
 * Maps raw 64-bit draws to ranges and fractions, and shuffles JSON arrays with them. The number
 * and order of draws determine all later results for a seed.
 */
#include "engine/Random.h"

namespace engine {

int Random::integer(int n) {
    if (n <= 1) {
        return 1;
    }
    // Rejection keeps every value equally likely.
    const auto range = static_cast<std::uint64_t>(n);
    // The limit is a multiple of range. For n = 10 it ends in ...610, so draws from ...610 to
    // ...615 are repeated.
    const std::uint64_t limit = std::mt19937_64::max() - (std::mt19937_64::max() % range);
    std::uint64_t draw = generator_();
    while (draw >= limit) {
        draw = generator_();
    }
    return static_cast<int>(draw % range) + 1;
}

int Random::integer(int low, int high) {
    if (high <= low) {
        return low;
    }
    // For 3 to 5 this is 2 + integer(3), giving 3, 4 or 5.
    return low - 1 + integer(high - low + 1);
}

double Random::real() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result never rounds up to
    // 1.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

bool shuffleTable(Json& table, Random& random, const Console& console) {
    if (!table.is_array()) {
        console.print(kShuffleWarning);
        return false;
    }
    for (std::size_t i = table.size(); i > 1; --i) {
        auto j = static_cast<std::size_t>(random.integer(static_cast<int>(i)));
        std::swap(table[i - 1], table[j - 1]);
    }
    return true;
}

} // namespace engine
