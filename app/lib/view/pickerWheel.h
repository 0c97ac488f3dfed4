#pragma once

#include "app/view/AppContext.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

// Stores the value of the open wheel and closes it; once the wheel is closed it does nothing.
using CommitWheel = std::function<void()>;

// Opens a one-column wheel of the labels (at the 1-based start) above every scene, its top at
// 480 − 160 − `bottomHeight`, held in `pickerWheel`, over a nearly transparent cover of the whole
// content area. The first touch that reaches the cover commits the wheel and goes no further:
// the value is printed, the wheel removed and `pickerWheel` emptied, onCommit given the value,
// and the cover removed once the touch ends. There is no cancel. The commit is returned too, for
// an owner that leaves while the wheel is open.
CommitWheel openPickerWheel(AppContext& context, std::vector<std::string> labels, int startIndex,
                            std::function<void(const std::string&)> onCommit);

} // namespace app
