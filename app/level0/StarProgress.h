#pragma once

#include "engine/TableStore.h"

#include <optional>

namespace app {

// The share of a bank's stars held, floor(starCount × 100 / allStarCount), from its star record;
// 0 when there is no record, no usable `starCount`, or no stars to be had.
int starPercent(const std::optional<engine::Json>& record);

// How much of the track the bar covers, in percent: any progress shows at least 3 %, and a
// record holding more stars than possible still stays on the track.
int barPercent(int percent);

} // namespace app
