#pragma once

#include "app/view/AppContext.h"

#include <string_view>

namespace app {

// Draws the heart toggle of question N centred at (x, y) in group, replacing the heart drawn
// last, as stored in pastExam.json; a tap on it hearts or un-hearts the question.
void addBtn(AppContext& context, std::string_view N, const engine::Group& group, double x, double y);

// Hearts question N in pastExam.json and shows the heart drawn last as filled; does nothing
// when no heart is shown.
void addBtn1(AppContext& context, std::string_view N);

} // namespace app
