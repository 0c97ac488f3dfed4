#pragma once

#include "app/view/AppContext.h"

namespace app {

// The Android back-key handler, heard for every key event; true consumes the event. Each "up" of
// the back key closes one open overlay, or asks before leaving the quiz or the app, or goes to
// `previousPage`.
bool onKeyEvent(AppContext& context, const engine::KeyEvent& event);

} // namespace app
