#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app {

// Characters of the private-use area that stand for the first to fourth option while a text is
// cut into questions, and the one that stands for the answer.
inline constexpr std::array<std::string_view, 4> kOptionMarkers = {"\uE18C", "\uE18D", "\uE18E", "\uE18F"};
inline constexpr std::string_view kAnswerMarker = "\u2299";

// How many forms of the cascade a reader tries: papers know three, the bulk text also letters
// followed by a space.
enum class OptionForms { paper = 3, bulk = 4 };

// The option-marker cascade: while the text holds none of the option markers, the next form
// ("(A)", "(1)", "A.", "A ") is replaced everywhere by them, so one form serves the whole text.
void markOptions(std::string& text, OptionForms forms);

} // namespace app
