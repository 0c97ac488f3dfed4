#pragma once

#include "engine/TableStore.h"

#include <string_view>

namespace app {

// A table file that holds one JSON object keyed by question id (the stars, hearts and notes).
// Missing, cleared (null) or an empty array reads as an empty object; so does a file that is
// not such an object, which is kept aside as "<name>.bad" before the next write.
engine::Json readTableObject(const engine::TableStore& tables, std::string_view name);

// Writes the whole table. A file in its place that does not hold a table object is first moved
// to "<name>.bad"; when it cannot be moved, nothing is written. False when nothing was written.
bool writeTableObject(const engine::TableStore& tables, const engine::Json& table, std::string_view name);

} // namespace app
