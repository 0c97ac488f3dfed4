#pragma once

#include "engine/Host.h"

#include <QFont>

namespace qthost {

// The installed face for a font the app asks for. Every face falls back to Noto Sans CJK TC for
// the Chinese it does not have; hinting is off so that advances scale exactly with the size and
// text measured in content units lines up with text drawn at any window size.
QFont fontFor(const engine::FontSpec& fontSpec);

// Point size that gives `pixels` on the images the host measures and draws on (96 dpi).
double pointSizeForPixels(double pixels);

} // namespace qthost
