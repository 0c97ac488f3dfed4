/*
 * Loads the button sound and plays it on each call.
 */
#include "app/lib/view/btnSound.h"

namespace app {

void playBtnSound(AppContext& context) {
    auto& audio = context.runtime.audio();
    audio.play(audio.loadSound("sound/btn.mp3"));
}

} // namespace app
