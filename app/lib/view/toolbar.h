#pragma once

#include "app/view/AppContext.h"

namespace app::toolbar {

// The bottom bar of four tabs into `parent`, with the tab `selected` (1 to 4, the caller's own)
// marked; a tap on another tab goes to its scene. The bar goes with its parent.
void addToolbar(AppContext& context, int selected, const engine::Group& parent);

} // namespace app::toolbar
