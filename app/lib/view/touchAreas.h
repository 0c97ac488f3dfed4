#pragma once

#include "app/view/AppContext.h"
#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string_view>

namespace app {

// A full-screen rectangle in `color` put into group that takes every touch reaching it, so that
// nothing beneath reacts; `onEnded` runs when a touch ends on it.
engine::DisplayObject addBackdrop(AppContext& context, const engine::Group& group, engine::Color color,
                                  std::function<void()> onEnded = {});

// Makes an object take every touch reaching it and do nothing with it (a panel over a backdrop).
void swallowTouches(const engine::DisplayObject& object);

// A nearly transparent rectangular button `id` centred at (x, y), lit faintly while pressed. It is
// drawn in `under`, the colour of what lies beneath, so that it shows nothing at rest.
engine::Button addTapArea(AppContext& context, const engine::Group& group, std::string_view id, double x,
                          double y, double width, double height, engine::Color under,
                          std::function<void()> onRelease);

} // namespace app
