#pragma once

#include "app/level1/view/userBankMenu.h"
#include "app/view/AppContext.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string_view>

namespace app::userBanks {

// The white rounded button of the bank menu and the code dialog, its label grey 0.2 in size 12.
engine::Button whiteButton(AppContext& context, const engine::Group& group, std::string_view label, double x,
                           double y, double width, double height, std::function<void()> onRelease);

// Clears the row lock 100 ms from now, unless the list has gone by then.
void releaseRowTapLockLater(AppContext& context, const engine::Group& view, const RowTapLock& lock);

} // namespace app::userBanks
