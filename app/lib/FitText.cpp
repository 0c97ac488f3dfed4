/*
 * Steps a font size down until it fits or the steps run out.
 */
#include "app/lib/FitText.h"

namespace app {

double shrinkFontSize(double size, double step, int maxSteps, const std::function<bool(double)>& tooLarge) {
    for (int i = 0; i < maxSteps && tooLarge(size); ++i)
        size -= step;
    return size;
}

} // namespace app
