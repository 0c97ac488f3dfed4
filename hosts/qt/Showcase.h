#pragma once

#include "engine/Runtime.h"

namespace qthost {

inline constexpr const char* kShowcaseScene = "showcase";

// A small scene of the engine's pieces (title bar, wrapped text, a rounded button, a scrolling
// list, a text field) that the window shows until the app's own start-up is wired in.
void defineShowcase(engine::Runtime& runtime);

} // namespace qthost
