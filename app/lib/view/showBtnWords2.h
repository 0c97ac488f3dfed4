#pragma once

#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"
#include "engine/widgets/ScrollView.h"

#include <optional>
#include <string_view>

namespace app {

// Lays the text out into `group` as tappable words on lines justified to `width`, the first line's
// centre at y and every line starting at x: "*" sets a word red, "^" in italics, "_" a long blank,
// a line break starts a lower line. A tap looks the word up in the chosen dictionary; a drag from a
// word scrolls `scrollView`. The size defaults to 16 times ipadScale. Returns the centre of the
// last line (y when there is no text).
double showBtnWords2(AppContext& context, std::optional<std::string_view> text, double x, double y,
                     double width, const engine::Group& group, const engine::ScrollView& scrollView,
                     std::optional<double> fontSize = std::nullopt);

} // namespace app
