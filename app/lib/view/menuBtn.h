#pragma once

#include "app/view/AppContext.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string_view>

namespace app {

// A rounded button with a bold white label in the menus of the side tools: the theme colour on
// the light theme, grey 0.3 on the dark one, grey 0.4 while pressed. Height times s.
engine::Button menuBtn(AppContext& context, std::string_view label, double x, double y, double width,
                       double height, std::function<void()> onRelease, const engine::Group& group);

} // namespace app
