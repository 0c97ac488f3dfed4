#pragma once

#include "engine/Console.h"

#include <string>
#include <string_view>

namespace app {

// Drops the instructions: everything up to and including "禁止使用電子計算器。".
void dropInstructions(std::string& text);

// Removes, fifty times over, the first line beginning with "代號：" and then with "頁次：" (a line
// break before it; the line break after it stays, and a header on the last line is kept).
void dropPageHeaders(std::string& text);

// Squeezes runs of spaces, spaces at line ends and starts and empty lines; with `dropPageEndNote`
// also the note "【請接續背面】".
void squeezeSpaces(std::string& text, bool dropPageEndNote);

// The glyph the papers use for "(一)": a paper of sub-questions the converters cannot cut.
inline constexpr std::string_view kSubQuestionGlyph = "\uE129";

// The passes every converter runs on a paper's text, in order: instructions, page headers, spaces,
// then a line break before and after the text. When the text holds the glyph of "(一)" it prints
// so and gives false: the paper is not converted.
bool preparePaperText(std::string& text, bool dropPageEndNote, std::string_view file,
                      const engine::Console& console);

} // namespace app
