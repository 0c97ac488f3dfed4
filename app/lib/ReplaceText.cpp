/*
 * Edits and measures UTF-8 text by its bytes.
 */
#include "app/lib/ReplaceText.h"

#include <algorithm>

namespace app {

void replaceEvery(std::string& text, std::string_view from, std::string_view to) {
    // An empty string is found at every position without moving on, so the loop below would never
    // end.
    if (from.empty())
        return;
    std::size_t found = text.find(from);
    if (found == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    std::size_t kept = 0;
    while (found != std::string::npos) {
        result.append(text, kept, found - kept);
        result.append(to);
        // The search goes on in the old text just behind the match, so replacing two spaces by one
        // turns four spaces into two, not one.
        kept = found + from.size();
        found = text.find(from, kept);
    }
    result.append(text, kept, std::string::npos);
    text = std::move(result);
}

bool dropThrough(std::string& text, std::string_view mark) {
    const std::size_t found = text.find(mark);
    if (found == std::string::npos)
        return false;
    text.erase(0, found + mark.size());
    return true;
}

std::size_t characterLength(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length: 0xE6 gives 3. Stray continuation bytes and bytes from 0xF8
    // up count as 1, so a caller stepping by the result moves forward until the end of the text.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
    // A character cut short by the end, or with a stray byte inside, ends where its run of
    // continuation bytes ends.
    std::size_t taken = 1;
    while (taken < length && at + taken < text.size() &&
           (static_cast<unsigned char>(text[at + taken]) & 0xC0) == 0x80)
        ++taken;
    return std::min(taken, text.size() - at);
}

} // namespace app
