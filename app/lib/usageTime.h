#pragma once

#include "engine/KeyStore.h"

#include <string_view>

namespace app {

// Milliseconds of use over all runs: the stored usage read at launch (0 when it reads as no
// number) plus this run's.
double usageTime(std::string_view atLaunch, double millisSinceLaunch);

// Writes `sumUsedTime` as the usage now and returns it, so a restart loses none of this run.
double saveUsageTime(const engine::KeyStore& keys, std::string_view atLaunch, double millisSinceLaunch);

} // namespace app
