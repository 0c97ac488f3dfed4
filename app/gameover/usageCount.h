#pragma once

#include "app/AppServices.h"

namespace app {

inline constexpr double kUsageCountIntervalSeconds = 600;

// The "Halvorin" edition tells the bank server that the subject was used, at most once every
// 600 s; the reply is only printed. Other editions send nothing.
void countUsage(AppServices& context);

} // namespace app
