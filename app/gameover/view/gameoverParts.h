#pragma once

#include "app/view/AppContext.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string_view>

// Drawing pieces of the results scene.
namespace app::gameover {

// A text at (x, y) with the anchor's x (0 left, 0.5 centre, 1 right end at x).
engine::Text addText(AppContext& context, const engine::Group& group, std::string_view text, double x,
                     double y, double fontSize, bool bold, engine::Color colour, double anchorX = 0.5);

// A progress bar from x 95 to 230 centred at y; returns the fill, whose width follows setBarPercent.
engine::DisplayObject addBar(AppContext& context, const engine::Group& group, double y, double percent,
                             engine::Color colour);
void setBarPercent(const engine::DisplayObject& fill, double percent);

struct Pill {
    engine::Button button;
    engine::Text label;
};

// One of the three pills under the card, centred at (x, y).
Pill addPill(AppContext& context, const engine::Group& group, std::string_view label, double x, double y,
             engine::Color fill, engine::Color labelColour, std::function<void()> onRelease);

} // namespace app::gameover
