#pragma once

#include "engine/Files.h"
#include "engine/TableStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The explanations typed into the desktop editor, an object by question id. When the file is
// missing or holds no object, an empty table is written so a readable file exists from now on;
// whatever the user had under that name is first kept aside as "<name>.bad", never overwritten.
engine::Json readAddedExplanations(const engine::DocumentsFolder& documents);
// Keeps `text` as the explanation typed for question N, or drops N's entry when the text is empty,
// and writes the file whole. False when the file could not be written (nothing changed then).
bool storeAddedExplanation(const engine::DocumentsFolder& documents, std::string_view N,
                           const std::string& text);

// The server's corrections, read from their file on the first call of a run and kept in `cache`
// from then on; an empty object when the file is missing or holds no object.
const engine::Json& downloadedCorrections(std::optional<engine::Json>& cache,
                                          const engine::DocumentsFolder& documents);

} // namespace app
