#pragma once

#include "app/config/EditionRecord.h"

namespace app {

// Appends the custom-bank subject "自訂題庫" and its two banks to the edition's lists and drops
// every bank without a code, the rest keeping their order.
void completeEditionRecord(EditionRecord& record);

} // namespace app
