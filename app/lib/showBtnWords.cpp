/*
 * Turns a marked-up text into words that can be drawn and tapped. The text is cut at its blanks,
 * and each piece then has its markers turned into style flags. The caller measures the labels and
 * hands the widths to layOut, which pairs words and widths by index and returns a place for each
 * pair. A tapped label goes back through lookUpWord to become the word to search for. Nothing is
 * kept between calls.
 */
#include "app/lib/showBtnWords.h"

#include "app/lib/ReplaceText.h"

#include <algorithm>

namespace app::showBtnWords {

namespace {

// The form a line break has after tokens: it is padded to " \n " and cut behind each blank, which
// leaves "\n ".
constexpr std::string_view kLineBreakToken = "\n ";
constexpr std::string_view kIdeographicSpace = "\u3000";
// How far a line may run past its width before the next word goes to a new line.
constexpr double kWrapSlack = 6;
// A break and the word after it start this far left of the other lines.
constexpr double kBreakIndent = 5;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Works byte by byte, which is enough for the ASCII marks passed here: such a byte never occurs
// inside a longer UTF-8 character.
void removeEvery(std::string& text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

// "3. " marked red shows as "  (3)    ": the blank numbers of a cloze passage.
std::optional<std::string> bracketedNumber(std::string_view label) {
    for (int n = 1; n <= 10; ++n) {
        if (label == std::to_string(n) + ". ") {
            return "  (" + std::to_string(n) + ")    ";
        }
    }
    return std::nullopt;
}

// Spreads words first to last over the width, the first staying where it is.
void spread(const std::vector<Word>& words, const std::vector<double>& widths, std::vector<Place>& places,
            std::size_t first, std::size_t last, double width) {
    // A line of one word has no gap to widen, and the division below would be by zero.
    if (last <= first) {
        return;
    }
    double total = 0;
    for (std::size_t i = first; i <= last; ++i) {
        total += widths[i];
    }
    // Widths 20, 30 and 30 on a width of 100 leave 20 for two gaps, so 10 each. The gap is
    // negative when the line ran into the slack.
    const double gap = (width - total) / static_cast<double>(last - first);
    for (std::size_t i = first + 1; i <= last; ++i) {
        // The word after a break keeps its place, moved 1 right; the words behind it follow from
        // there.
        places[i].x = words[i - 1].isBreak ? places[i].x + 1 : places[i - 1].x + widths[i - 1] + gap;
    }
}

} // namespace

std::vector<std::string> tokens(std::string_view text) {
    std::string prepared(text);
    // The loop emits a piece only when it meets a blank, so without this one the last word would
    // be lost.
    prepared += ' ';
    replaceEvery(prepared, "；", "; ");
    replaceEvery(prepared, "_", "_____");
    replaceEvery(prepared, "\n", " \n ");
    // A break that already had a blank on both sides now has two on each; left so, they would be
    // cut into extra tokens holding only a blank.
    replaceEvery(prepared, "  \n  ", " \n ");
    std::vector<std::string> cut;
    std::size_t start = 0;
    for (auto blank = prepared.find(' '); blank != std::string::npos; blank = prepared.find(' ', start)) {
        cut.push_back(prepared.substr(start, blank + 1 - start));
        start = blank + 1;
    }
    return cut;
}

Word styledWord(std::string_view token, bool first) {
    Word word;
    word.label = std::string(token);
    if (contains(word.label, "*")) {
        removeEvery(word.label, '*');
        word.red = true;
        // The star must be gone before the comparison: "*3. " becomes "3. " and then "  (3)    ".
        if (auto number = bracketedNumber(word.label)) {
            word.label = *number;
        }
    }
    if (contains(word.label, "^")) {
        removeEvery(word.label, '^');
        word.italic = true;
        word.red = false;
    }
    if (!first && word.label == kLineBreakToken) {
        word.label.clear();
        word.isBreak = true;
    }
    return word;
}

std::vector<Word> words(std::string_view text) {
    std::vector<Word> styled;
    for (const std::string& token : tokens(text)) {
        styled.push_back(styledWord(token, styled.empty()));
    }
    return styled;
}

Layout layOut(const std::vector<Word>& words, const std::vector<double>& widths, const Frame& frame) {
    Layout layout;
    layout.lastY = frame.y;
    // Words without a measured width get no place, so places can be shorter than words.
    const std::size_t count = std::min(words.size(), widths.size());
    if (count == 0) {
        return layout;
    }
    auto& places = layout.places;
    places.push_back({frame.x, frame.y});
    std::size_t lineStart = 0;
    double lineY = frame.y;
    for (std::size_t i = 1; i < count; ++i) {
        const double after = places[i - 1].x + widths[i - 1];
        // With a width of 300, a word whose right edge falls at 306 still stays; at 307 it moves
        // down.
        const bool overflows = after + widths[i] > frame.width + kWrapSlack;
        if (!words[i].isBreak && !overflows) {
            places.push_back({after, lineY});
            continue;
        }
        lineY += frame.lineStep;
        if (words[i].isBreak) {
            places.push_back({frame.x - kBreakIndent, lineY});
            // Added after the break is placed, so only the words behind it move lower: with steps
            // 20 and 10 from y 0, the break stands at 20 and the next word at 30.
            lineY += frame.breakStep;
        } else {
            // Runs before the new word is added, once the finished line's last word, i - 1, is
            // known.
            spread(words, widths, places, lineStart, i - 1, frame.width);
            places.push_back({frame.x, lineY});
        }
        lineStart = i;
    }
    layout.lastY = lineY;
    return layout;
}

std::optional<std::string> lookUpWord(std::string_view id) {
    std::string word(id);
    removeEvery(word, ' ');
    if (contains(word, "年") || contains(word, "_")) {
        return std::nullopt;
    }
    replaceEvery(word, kIdeographicSpace, "");
    if (word.empty()) {
        return std::nullopt;
    }
    return word;
}

} // namespace app::showBtnWords
