#pragma once

#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"

#include <string_view>
#include <vector>

namespace app {

// Lays the text out one character at a time into `group`, wrapping at `width` (a line may reach
// x = width + 10): the first line's centre at y, each line one font size below the one before.
// A "*" switches emphasis on or off and is not drawn; plain characters are black, emphasised ones
// bold dark red. With `centre`, the block is moved up so that its lines centre on y. Returns the
// characters in reading order.
std::vector<engine::Text> label2(AppContext& context, std::string_view text, double fontSize, double y,
                                 double width, bool centre, const engine::Group& group);

} // namespace app
