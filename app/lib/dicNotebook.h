#pragma once

#include "engine/TableStore.h"

#include <string_view>

namespace app::dic {

// Whether `<folder>/notebook.json` holds a note (a non-empty text) for the key. A missing file is
// written as an empty object, and so is a damaged one, once it is kept
// aside.
bool hasBookNote(const engine::TableStore& tables, std::string_view folder, std::string_view key);

} // namespace app::dic
