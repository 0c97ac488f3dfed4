#pragma once

#include "engine/Console.h"

#include <optional>
#include <string>
#include <string_view>

namespace app::txtModifier {

// The text extracted from an exam paper, cleaned before it is cut into questions. Mode nil drops
// stray digits 1 to 4 at line ends and on lines of their own; mode 1 turns lines "12 C " into
// question-number lines "12." and "(A)" to "(D)" into " (1)" to " (4)", and prints the text; every
// mode then repairs the eighteen mis-decoded characters.
std::string question(std::string_view text, std::optional<int> mode, const engine::Console& console);

} // namespace app::txtModifier
