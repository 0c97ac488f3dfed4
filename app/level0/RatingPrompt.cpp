/*
 * Compares the visit counter with a fixed set of counts, after ruling out editions that lack
 * either store id.
 */
#include "app/level0/RatingPrompt.h"

#include <algorithm>
#include <array>

namespace app {

bool asksForRating(double openTimes, const EditionRecord& record) {
    constexpr std::array<double, 4> kPromptCounts = {100, 300, 500, 2500};
    if (record.input_androidAppPackageName.empty() || record.input_iOSAppId.empty())
        return false;
    return std::find(kPromptCounts.begin(), kPromptCounts.end(), openTimes) != kPromptCounts.end();
}

} // namespace app
