#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::showBtnWords {

// One tappable word as drawn: its label, which is also its id, and its look. A break has an empty
// label and starts a new line set lower than the others.
struct Word {
    std::string label;
    bool red = false;    // marked "*"
    bool italic = false; // marked "^", never red
    bool isBreak = false;
};

// The text cut into tokens: each runs up to and including the next blank, so every token but a
// further blank of a run ends in exactly one blank; a line break stands as a token of its own.
// "；" becomes "; " and each "_" a long blank of five underscores first.
std::vector<std::string> tokens(std::string_view text);

// The markers of one token applied; the first token of a text is never a break.
Word styledWord(std::string_view token, bool first);

// The text's words in order.
std::vector<Word> words(std::string_view text);

// Where the words go: the left edge of every line, the centre of the first line, the width finished
// lines are spread over, the step from line to line and the extra step below a break.
struct Frame {
    double x = 0;
    double y = 0;
    double width = 0;
    double lineStep = 0;
    double breakStep = 0;
};

struct Place {
    double x = 0; // left edge
    double y = 0; // vertical centre
};

struct Layout {
    std::vector<Place> places; // one for each word
    double lastY = 0;          // the centre of the last line laid out, the frame's y when empty
};

// Lays words of the given widths out on lines: a word that would reach past width + 6 (an
// absolute x) starts a new line at x and the line it leaves is spread over the width; a break
// starts one 5 units left of x without spreading. The last line is never spread.
Layout layOut(const std::vector<Word>& words, const std::vector<double>& widths, const Frame& frame);

// The word a tap on the word with this id looks up: blanks removed, ideographic spaces too; nothing
// for a word holding "年" or "_" (years and blanks to fill) or nothing left.
std::optional<std::string> lookUpWord(std::string_view id);

} // namespace app::showBtnWords
