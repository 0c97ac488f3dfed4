#pragma once

#include "engine/Console.h"
#include "engine/TableStore.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

// The app's one random generator. The app seeds it from the clock at start; tests seed it to
// get the same sequence every run. The mapping to ranges is our own, so a seed gives the same
// numbers with every standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : generator_(seed) {}

    void seed(std::uint64_t value) { generator_.seed(value); }
    // A whole number from 1 to n, each equally likely; 1 when n < 1.
    int integer(int n);
    // A whole number from low to high inclusive; low when high < low.
    int integer(int low, int high);
    // A number in [0, 1).
    double real();

  private:
    std::mt19937_64 generator_;
};

inline constexpr std::string_view kShuffleWarning = "WARNING: shuffleTable() function expects a table";

// Fisher-Yates in place from the last element down, each swapped with a uniformly chosen
// position from the first to its own.
template <typename T> void shuffleTable(std::vector<T>& items, Random& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        auto j = static_cast<std::size_t>(random.integer(static_cast<int>(i)));
        std::swap(items[i - 1], items[j - 1]);
    }
}

// The same for a JSON value: an array is shuffled and true returned; anything else prints the
// warning and gives false, leaving the value as it was.
bool shuffleTable(Json& table, Random& random, const Console& console);

} // namespace engine
