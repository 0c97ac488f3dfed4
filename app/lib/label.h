#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The bytes a character takes by its lead byte: 6 from 252 on, 5 from 248, 4 from 240, 3 from 224,
// 2 from 192, otherwise 1 (also for a stray continuation byte).
int utf8LeadLength(unsigned char lead);

// The text's characters in order, stepped by their lead bytes; a last character whose lead byte
// announces more bytes than are left keeps what is left.
std::vector<std::string_view> utf8Characters(std::string_view text);

// The number of characters, stepped by lead bytes as utf8Characters does.
int utfstrlen(std::string_view text);

// `count` characters from character `start` (counting from 1), gathered in pieces: an ASCII byte
// alone, or a run of up to three bytes of 128 and above. ASCII and Chinese text is cut exactly into
// characters; text with two-byte characters may not be.
std::string subUTF8String(std::string_view text, int start, int count);

} // namespace app
