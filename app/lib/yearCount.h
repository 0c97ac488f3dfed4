#pragma once

#include "engine/KeyStore.h"

namespace app {

inline constexpr double kDefaultYearCount = 5;

// The number of newest years a year range keeps, from `setting_selectRangeNum`. A count that is
// never set, no number or below 1 (which would keep no year at all) is repaired to "5".
double repairedYearCount(const engine::KeyStore& keys);

} // namespace app
