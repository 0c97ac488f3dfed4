#pragma once

#include "app/view/AppContext.h"

#include <functional>
#include <string_view>

namespace app {

// What the meal menu offers, in its order from the top.
enum class MealAction { kcal, name, note, remove };

// The menu of one meal over an opaque dark backdrop: the meal's name as heading and "修改熱量",
// "修改名稱", "增加備註", "刪除餐點". A button closes the menu and then asks for its action; a
// touch ending on the backdrop closes it alone.
void mealMenu(AppContext& context, const engine::Group& parent, std::string_view heading,
              std::function<void(MealAction)> onChoose);

} // namespace app
