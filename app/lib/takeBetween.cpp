#include "app/lib/takeBetween.h"

#include "app/lib/MisdecodedCharacters.h"
#include "app/lib/ReplaceText.h"

namespace app {

namespace {

// Where the last character of the literal found at `at` begins.
std::size_t lastCharacterOf(std::string_view text, std::size_t at, std::size_t length) {
    std::size_t last = at + length - 1;
    while (last > at && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80)
        --last;
    return last;
}

} // namespace

std::optional<std::string> takeBetween(WorkingText& working, const TakeStart& start, std::string_view end) {
    const std::string_view rest = working.rest();
    if (start.literal.empty() || end.empty())
        return std::nullopt;
    const std::size_t found = rest.find(start.literal);
    if (found == std::string_view::npos)
        return std::nullopt;
    std::size_t matchEnd = found + start.literal.size();
    std::size_t last = lastCharacterOf(rest, found, start.literal.size());
    if (start.anyCharacterAfter) {
        // A later match would end later still, so none fits when this one has no character after it.
        if (matchEnd >= rest.size())
            return std::nullopt;
        last = matchEnd;
        matchEnd += characterLength(rest, matchEnd);
    }
    const std::size_t endAt = rest.find(end, last);
    if (endAt == std::string_view::npos)
        return std::nullopt;
    std::string piece =
        endAt > matchEnd ? std::string(rest.substr(matchEnd, endAt - matchEnd)) : std::string();
    repairCharacters(piece, commonMisdecodings());
    replaceEvery(piece, "\n", "");
    working.begin += endAt;
    return piece;
}

} // namespace app
