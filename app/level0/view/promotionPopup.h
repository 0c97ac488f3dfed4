#pragma once

#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"

namespace app {

// The promotion pop-up over the home scene, fading in: a veil that takes every touch, the
// promoted app's card, which opens its store page and marks the promotion followed (`count` +
// 500 in `openTimes1`), and a close mark under it.
void showPromotionPopup(AppContext& context, const engine::Group& view, double count);

} // namespace app
