#pragma once

#include "app/colorPicker/ColourConversions.h"
#include "app/view/AppContext.h"

#include <functional>

namespace app::colorPicker {

using OnClose = std::function<void(double r, double g, double b, double a)>;

// Opens the hue, saturation and value picker over a blurred picture of the screen, above every
// scene, on the colour given. A tap outside the panel closes it and hands the colour then
// chosen to onClose, when there is one; the alpha given comes back unchanged.
void show(AppContext& context, OnClose onClose = {}, Rgba colour = {});

} // namespace app::colorPicker
