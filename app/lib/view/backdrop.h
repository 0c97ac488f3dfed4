#pragma once

#include "app/AppContext.h"
#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"
#include "engine/widgets/Button.h"

#include <functional>

namespace app {

// A full-screen rectangle in `color` put into group that takes every touch reaching it, so that
// nothing beneath reacts; `onEnded` runs when a touch ends on it.
engine::DisplayObject addBackdrop(AppContext& context, const engine::Group& group, engine::Color color,
                                  std::function<void()> onEnded = {});

// Makes an object take every touch reaching it and do nothing with it (a panel over a backdrop).
void swallowTouches(const engine::DisplayObject& object);

// A rounded button with a bold white label in the menus of the side tools: the theme colour on
// the light theme, grey 0.3 on the dark one, grey 0.4 while pressed. Height times s.
engine::Button menuBtn(AppContext& context, std::string_view label, double x, double y, double width,
                       double height, std::function<void()> onRelease, const engine::Group& group);

} // namespace app
