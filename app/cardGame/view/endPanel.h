#pragma once

#include "app/cardGame/CardLevels.h"
#include "app/cardGame/CardRecords.h"
#include "app/view/AppContext.h"

#include <functional>

namespace app {

// The panel of a won game over a dim that takes every touch: "太棒了" with the stars won, the
// time used (" (新紀錄)" for a new best), and the buttons "再來一場" and "返回". It fades in.
void showEndPanel(AppContext& context, const engine::Group& group, const CardLevel& level,
                  const FinishedGame& game, std::function<void()> onAgain, std::function<void()> onBack);

} // namespace app
