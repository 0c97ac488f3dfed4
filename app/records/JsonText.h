#pragma once

#include "engine/TableStore.h"

#include <optional>
#include <string>

namespace app {

// A text field of a small record read from JSON: a text as it is, a number as its digits,
// anything else as absent.
std::optional<std::string> jsonText(const engine::Json& object, const char* key);
// A whole number of a small record read from JSON: a number or a text spelling one.
std::optional<int> jsonInteger(const engine::Json& object, const char* key);

// Puts the field into the object when it is set.
void putJson(engine::Json& object, const char* key, const std::optional<std::string>& value);
void putJson(engine::Json& object, const char* key, const std::optional<int>& value);

} // namespace app
