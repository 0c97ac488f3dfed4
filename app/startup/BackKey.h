#pragma once

#include "app/AppContext.h"

namespace app {

// The Android back-key handler, heard for every key event; true consumes the event.
bool onKeyEvent(AppContext& context, const engine::KeyEvent& event);

} // namespace app
