/*
 * Looks up, in a small sorted table, the file another question already supplies for a picture;
 * unlisted names give nullopt.
 */
#include "app/dataImage/sameImage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace app {

namespace {

// Sorted by base name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSameImage{{
    {"mathA_113_18_Q", "mathA_113_17_Q.PNG"},
    {"science_113_13_Q", "science_113_12_Q.PNG"},
    {"science_113_14_Q", "science_113_12_Q.PNG"},
    {"science_113_15_Q", "science_113_12_Q.PNG"},
}};

} // namespace

std::optional<std::string> nameArray(std::string_view baseName) {
    auto it = std::lower_bound(kSameImage.begin(), kSameImage.end(), baseName,
                               [](const auto& entry, std::string_view name) { return entry.first < name; });
    // The search stops at the first name not below the one asked for: science_113_12_Q lands on
    // science_113_13_Q, hence the equality test.
    if (it == kSameImage.end() || it->first != baseName) {
        return std::nullopt;
    }
    return std::string(it->second);
}

} // namespace app
