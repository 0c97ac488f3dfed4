#include "app/startup/BackKey.h"

namespace app {

// The place of the back-key handler: overlays, the quiz's question and the exit dialog come here.
// Until then every key goes on unconsumed.
bool onKeyEvent(AppContext&, const engine::KeyEvent&) {
    return false;
}

} // namespace app
