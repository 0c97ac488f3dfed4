#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// One pass from left to right: every occurrence of `from` that does not overlap one already
// replaced in this pass becomes `to`. Text put in place is not searched again.
void replaceEvery(std::string& text, std::string_view from, std::string_view to);

// Removes everything up to and including the first occurrence of `mark`; false when there is none.
bool dropThrough(std::string& text, std::string_view mark);

// The byte length of the UTF-8 character that starts at `at` (1 for a stray byte), never past the end.
std::size_t characterLength(std::string_view text, std::size_t at);

} // namespace app
