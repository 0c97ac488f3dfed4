#pragma once

#include "engine/Host.h"

namespace app {

// s: the vertical content scale over the horizontal one, so that heights multiplied by it keep
// their proportions under the stretch of the content area.
inline double layoutScale(const engine::Host& host) {
    const engine::ScreenMetrics screen = host.screen();
    return screen.contentScaleX > 0 ? screen.contentScaleY / screen.contentScaleX : 1;
}

} // namespace app
