#pragma once

#include "app/view/AppContext.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string_view>

namespace app {

using ReleaseHandler = std::function<void(const engine::ButtonEvent&)>;

// The title bar across the top: the status-bar inset and the bar proper, theme-coloured (a fixed
// dark blue in the dark theme), with the title centred at x. Returns the bar rectangle.
engine::DisplayObject addTopBar(AppContext& context, std::string_view title, double x,
                                const engine::Group& group);

// The title of the title bar in white, centred at x, made smaller while it is too wide.
engine::Text addTopBarTitle(AppContext& context, std::string_view title, double x,
                            const engine::Group& group);

// The back control at the left end of the title bar: a nearly transparent button with the arrow
// picture over it. It navigates nowhere by itself.
engine::Button backBtn(AppContext& context, ReleaseHandler onRelease, const engine::Group& group);

// A text control at the right end of the title bar: nearly transparent, `width` wide, white label.
engine::Button topBarTextBtn(AppContext& context, std::string_view label, ReleaseHandler onRelease,
                             const engine::Group& group, double width = 70);

// A rounded button in the theme colour, centred at (x, y), height times s.
engine::Button btn1(AppContext& context, std::string_view label, double x, double y, double width,
                    double height, ReleaseHandler onRelease, const engine::Group& group);

// A rounded button in the colour (r, g, b), components 0 to 1, centred at (x, y), height times s.
engine::Button btnColor(AppContext& context, std::string_view label, double x, double y, double width,
                        double height, double r, double g, double b, ReleaseHandler onRelease,
                        const engine::Group& group);

} // namespace app
