#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The text one parse consumes from the left: every take moves `begin` up to its end marker, so
// each search starts at the current question.
struct WorkingText {
    std::string text;
    std::size_t begin = 0;

    std::string_view rest() const { return std::string_view(text).substr(begin); }
    // Where `what` first stands in the rest, counted from `begin`; npos when it does not.
    std::size_t find(std::string_view what) const { return rest().find(what); }
};

// Where a take starts: a literal, and with `anyCharacterAfter` also the one whole character that
// follows it (the full stop after a question number).
struct TakeStart {
    std::string literal;
    bool anyCharacterAfter = false;

    static TakeStart at(std::string_view literal) { return TakeStart{std::string(literal), false}; }
};

// The text between the first match of `start` and `end`, searched from the match's last character
// on; nothing, with the working text unchanged, when either is missing. The piece is repaired of
// the common mis-decodings and loses its line breaks; the working text then begins at `end`.
std::optional<std::string> takeBetween(WorkingText& working, const TakeStart& start, std::string_view end);

} // namespace app
