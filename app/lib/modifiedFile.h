#pragma once

#include "engine/TableStore.h"

namespace app::modifiedFile {

// The corrections built into the app: question id to the fields that replace the bank's.
// Decoded afresh at each call, so no build of a quiz sees what another one changed.
engine::Json mainInfo();

} // namespace app::modifiedFile
