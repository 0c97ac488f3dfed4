#pragma once

#include "app/lib/takeBetween.h"

#include <cstddef>
#include <string>

namespace app {

// Where the last part of a question ends: the rest of its line, or, when the next question's number
// begins a later line rather than the next one, everything up to that line ("\n" and the number).
std::string answerEnd(const WorkingText& working, std::size_t nextNumber);

// The end of a paper's fourth option: as `answerEnd`, but a line beginning with "情況" that comes
// before the next question's number line ends it there.
std::string fourthOptionEnd(const WorkingText& working, std::size_t nextNumber);

} // namespace app
