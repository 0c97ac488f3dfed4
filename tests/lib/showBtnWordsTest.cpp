/*
 * Checks the steps that turn a text into placed words, all on plain values without a display.
 * tokens cuts the text into pieces that end in a blank, styledWord turns a piece into a label with
 * its look, and layOut takes the words with their widths and returns one place for each as well as
 * the y of the last line. lookUpWord goes from a label to the text to search for, or to nothing.
 * As layOut is handed the widths, the tests choose them freely and need no font.
 */
#include "app/lib/showBtnWords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace words = app::showBtnWords;
using Tokens = std::vector<std::string>;

TEST(WordTokens, EachRunsUpToItsBlank) {
    struct Case {
        std::string text;
        Tokens tokens;
    };
    // Every token ends in one blank, even where the text has none, so an empty text still gives a
    // single token.
    const std::vector<Case> cases = {
        {"The cat sat.", {"The ", "cat ", "sat. "}},
        {"a  b", {"a ", " ", "b "}},                         // a further blank stands alone
        {"word；next", {"word; ", "next "}},                 // the full-width semicolon ends a word
        {"I ___ home", {"I ", "_______________ ", "home "}}, // each underscore a long blank
        {"A\nB", {"A ", "\n ", "B "}},                       // a line break is a token of its own
        {"A \n B", {"A ", "\n ", "B "}},                     // blanks around it are taken in
        {"(21)* 為", {"(21)* ", "為 "}},
        {"", {" "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(words::tokens(c.text), c.tokens) << c.text;
    }
}

TEST(WordTokens, MarkersSetTheLook) {
    struct Case {
        std::string token;
        bool first;
        std::string label;
        bool red;
        bool italic;
        bool isBreak;
    };
    // The markers are taken off the label. A star makes the word red whether it leads the word or
    // follows a bracketed number, and a caret makes it italic. The brackets need the closing blank
    // too: "*3. " becomes a bracketed 3, while "*3." merely loses its star.
    const std::vector<Case> cases = {
        {"word ", false, "word ", false, false, false},
        {"*word ", false, "word ", true, false, false},
        {"*3. ", false, "  (3)    ", true, false, false}, // a blank's number in brackets
        {"*10. ", false, "  (10)    ", true, false, false},
        {"*11. ", false, "11. ", true, false, false}, // only 1 to 10
        {"3. ", false, "3. ", false, false, false},   // only when marked
        {"*3.", false, "3.", true, false, false},
        {"(21)* ", false, "(21) ", true, false, false},
        {"^word ", false, "word ", false, true, false},
        {"*^both ", false, "both ", false, true, false}, // an italic word is never red
        {"\n ", false, "", false, false, true},
        {"\n ", true, "\n ", false, false, false}, // the first token is never a break
    };
    for (const auto& c : cases) {
        const words::Word word = words::styledWord(c.token, c.first);
        EXPECT_EQ(word.label, c.label) << c.token;
        EXPECT_EQ(word.red, c.red) << c.token;
        EXPECT_EQ(word.italic, c.italic) << c.token;
        EXPECT_EQ(word.isBreak, c.isBreak) << c.token;
    }
}

// Words of the given widths, a 0 standing for a line break.
std::vector<words::Word> wordsOf(const std::vector<double>& widths) {
    std::vector<words::Word> made;
    for (double width : widths) {
        words::Word word;
        // The width 0 is reserved for breaks, so a case cannot contain a real word without width.
        word.isBreak = width == 0;
        // The label need not match the width, which layOut receives separately.
        word.label = word.isBreak ? "" : "w ";
        made.push_back(word);
    }
    return made;
}

TEST(WordLayout, LinesWrapAndSpread) {
    // The two steps differ so that a y shows which of them was applied: 129 is 100 + 20 for the
    // break and 9 for the word after it.
    constexpr double kStep = 20;
    constexpr double kBreak = 9;
    struct Case {
        const char* what;
        double x;
        std::vector<double> widths;
        std::vector<words::Place> places;
        double lastY;
    };
    // In the second case three words of 100 leave 10 of the 310 free, shared by two gaps: 8, then
    // 8 + 105 = 113, then 218. The limit for wrapping is 316, so a word of 108 at 208 just fits.
    // With x at 100 the third word would reach 400 and wraps, and the gap before the second takes
    // all of the remaining 110: 100 + 100 + 110 = 310. A line begun by wrapping starts at the
    // frame's x again, even after a line that began at 3.
    const std::vector<Case> cases = {
        {"one line is not spread", 8, {24, 24, 30}, {{8, 100}, {32, 100}, {56, 100}}, 100},
        {"a full line is spread over the width, the last is not",
         8,
         {100, 100, 100, 50, 50},
         {{8, 100}, {113, 100}, {218, 100}, {8, 120}, {58, 120}},
         120},
        {"a line may reach 6 past the width", 8, {100, 100, 108}, {{8, 100}, {108, 100}, {208, 100}}, 100},
        {"the wrap test takes the absolute x",
         100,
         {100, 100, 100},
         {{100, 100}, {310, 100}, {100, 120}},
         120},
        {"a word wider than the line stands alone", 8, {50, 400, 50}, {{8, 100}, {8, 120}, {8, 140}}, 140},
        {"a break starts a lower line 5 left and spreads nothing",
         8,
         {150, 0, 10},
         {{8, 100}, {3, 120}, {3, 129}},
         129},
        {"the word after a break moves by 1 when its line is spread",
         8,
         {10, 0, 150, 150, 50},
         {{8, 100}, {3, 120}, {4, 129}, {159, 129}, {8, 149}},
         149},
        {"nothing to lay out", 8, {}, {}, 100},
    };
    for (const auto& c : cases) {
        words::Frame frame{c.x, 100, 310, kStep, kBreak};
        const words::Layout layout = words::layOut(wordsOf(c.widths), c.widths, frame);
        // Ends the test on a wrong count, as the loop below would otherwise index past the shorter
        // list.
        ASSERT_EQ(layout.places.size(), c.places.size()) << c.what;
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_DOUBLE_EQ(layout.places[i].x, c.places[i].x) << c.what << ", word " << i;
            EXPECT_DOUBLE_EQ(layout.places[i].y, c.places[i].y) << c.what << ", word " << i;
        }
        // Without any words the y of the frame comes back unchanged.
        EXPECT_DOUBLE_EQ(layout.lastY, c.lastY) << c.what;
    }
}

TEST(WordLookUp, BlanksGoYearsAndBlanksToFillAreNotLookedUp) {
    struct Case {
        std::string id;
        std::optional<std::string> word;
    };
    // Ordinary and full-width blanks are both removed, inside a word as well as around it. The
    // check for an empty result comes out the same for either kind: a label made of blanks gives
    // nothing to look up.
    const std::vector<Case> cases = {
        {"apple, ", "apple,"}, // punctuation stays
        {"  (3)    ", "(3)"},      {"詞\u3000彙 ", "詞彙"},     {"113年 ", std::nullopt},
        {"_____ ", std::nullopt},  {"\u3000年 ", std::nullopt}, {" ", std::nullopt},
        {"\u3000 ", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // Comparing the optional itself keeps an empty string from passing for nullopt.
        EXPECT_EQ(words::lookUpWord(c.id), c.word) << c.id;
    }
}

} // namespace
