#pragma once

#include <functional>

namespace app {

// Lowers a font size by step while tooLarge(size) holds, at most maxSteps times; returns the
// size reached.
double shrinkFontSize(double size, double step, int maxSteps, const std::function<bool(double)>& tooLarge);

} // namespace app
