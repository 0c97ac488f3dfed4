#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// Rows that fit the subject picker's first screen; a stored subject further down is scrolled to.
inline constexpr int kSubjectRowsInView = 8;

// The 1-based row of the stored subject (the last such row), 1 when it is not listed.
int storedSubjectRow(const std::vector<std::string>& subjects, std::string_view stored);

} // namespace app
