#pragma once

#include <string>
#include <string_view>

namespace app {

// Tidies one text field of a question before it is shown: "^" and "&" markers become
// superscripts and subscripts, the bank's private-use numerals become "(一)".."(五)", and unless
// `keepSpacing` is set, tabs and one stray space (or newline) at either end are dropped.
std::string cleanText(std::string_view text, bool keepSpacing = false, bool keepTrailingNewline = false);

} // namespace app
