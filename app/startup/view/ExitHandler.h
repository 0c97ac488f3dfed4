#pragma once

#include "app/view/AppContext.h"

namespace app {

// The desktop exit handler: on application exit keeps where the quiz stands, else empties the
// record; every event's type is printed.
void onSystemEvent(AppContext& context, const engine::SystemEvent& event);

} // namespace app
