#pragma once

#include "app/view/AppContext.h"

namespace app {

// The tick of a button, "sound/btn.mp3".
void playBtnSound(AppContext& context);

} // namespace app
