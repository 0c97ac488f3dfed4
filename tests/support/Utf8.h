/*
 * Checks a byte string for UTF-8 structure by taking a length from the lead byte and then testing
 * the bytes that follow.
 */
#pragma once

#include <string_view>

namespace testsupport {

// Whether the text is well-formed UTF-8 (no cut character, no stray continuation byte).
inline bool isValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The length is tested before the loop reads on: a text of E4 B8 asks for three bytes, has
        // two and fails here.
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

} // namespace testsupport
