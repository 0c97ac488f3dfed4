#pragma once

#include "app/config/EditionRecord.h"

namespace app {

// Added to `openTimes` once the user agrees to rate, which skips the prompts still ahead
// except the last.
inline constexpr double kRatedVisitBonus = 500;

// Whether the home build that brought `openTimes` to this count asks for a rating: only at
// the fixed counts, and only for an edition that has both store ids.
bool asksForRating(double openTimes, const EditionRecord& record);

} // namespace app
