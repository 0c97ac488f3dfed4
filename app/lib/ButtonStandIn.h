#pragma once

#include "engine/Runtime.h"

#include <functional>
#include <string>

namespace app {

// A shape with an optional label that shows its pressed colours while a touch that began on it
// is down on it, and reports a release on it. Kept for the modules that still use it; new code
// takes engine::Button (engine/widgets/Button.h).
struct ButtonOptions {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double cornerRadius = 0; // 0: a plain rectangle
    std::string label;       // empty: no label
    std::string font = std::string(engine::kSystemFontBold);
    double fontSize = 16;
    engine::Color fill;
    engine::Color pressedFill;
    engine::Color labelColor;
    engine::Color pressedLabelColor;
    std::function<void(const engine::TouchEvent&)> onRelease;
};

// The button is a group centred at (x, y) holding the shape and then the label.
engine::Group newButton(engine::Runtime& runtime, const engine::Group& parent, const ButtonOptions& options);

} // namespace app
