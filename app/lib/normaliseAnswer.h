#pragma once

#include <string>

namespace app {

// The answer typed for a four-option question as one letter: digits 1 to 4, full-width and
// lower-case letters count as A to D, and the first of A, B, C, D present wins. A text naming no
// option ("", "#", "E") comes back unchanged. Every replacement maps into A to D, so the order
// in which they run does not change the result.
std::string normaliseAnswer(std::string answer);

} // namespace app
