#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Pictures stored once for several questions: a picture base name (an id, or an id and "_Q")
// to the ".PNG" file of the identical picture kept under another question's id.
std::optional<std::string> nameArray(std::string_view baseName);

} // namespace app
