/*
 * Checks the small text helpers behind reading pasted questions: replacing, measuring UTF-8
 * characters, cutting out pieces, marking options and normalising answers. Most work on the given
 * text in place, so the tests look at what is left of it as well as at any result. Positions and
 * lengths are in bytes.
 */
#include "app/lib/OptionMarkers.h"
#include "app/lib/ReplaceText.h"
#include "app/lib/normaliseAnswer.h"
#include "app/lib/takeBetween.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplaceEvery, OnePassWithoutOverlaps) {
    std::string text = "aaaa\n\n\n";
    // The matches are at 0 and 2, and the new text is not searched again, so "aa" stays. Replacing
    // "a" by "aa" ends for the same reason.
    app::replaceEvery(text, "aa", "a");
    EXPECT_EQ(text, "aa\n\n\n");
    app::replaceEvery(text, "\n\n", "\n");
    EXPECT_EQ(text, "aa\n\n");
    app::replaceEvery(text, "a", "aa");
    EXPECT_EQ(text, "aaaa\n\n");
}

TEST(CharacterLength, NeverPastTheText) {
    // The characters start at bytes 0, 1, 4 and 8, and the text ends at 10. The last one announces
    // three bytes but has only two.
    const std::string text = "a題\xF0\x9F\x98\x80\xE9\x81";
    EXPECT_EQ(app::characterLength(text, 0), 1u);
    EXPECT_EQ(app::characterLength(text, 1), 3u);
    EXPECT_EQ(app::characterLength(text, 4), 4u);
    EXPECT_EQ(app::characterLength(text, 8), 2u); // a character cut short by the end
    EXPECT_EQ(app::characterLength(text, 10), 0u);
    EXPECT_EQ(app::characterLength("\x81x", 0), 1u); // a stray continuation byte
}

TEST(TakeBetween, GivesThePieceAndMovesTheTextToItsEnd) {
    // The point after the 1 belongs to the start and is skipped, the line break is dropped, and 㚨
    // comes out as 最. The end mark stays in the text for the next call.
    app::WorkingText working{"前言1.題\n目㚨(A)甲"};
    const auto piece = app::takeBetween(working, app::TakeStart{"1", true}, "(A)");
    EXPECT_EQ(piece, "題目最");
    EXPECT_EQ(working.rest(), "(A)甲");
}

TEST(TakeBetween, MissingStartOrEndLeavesTheTextAsItIs) {
    app::WorkingText working{"1.題目(A)甲"};
    EXPECT_FALSE(app::takeBetween(working, app::TakeStart{"2", true}, "(A)"));
    EXPECT_FALSE(app::takeBetween(working, app::TakeStart{"1", true}, "(B)"));
    // This start matches only at the very end, with no character left to follow it, so it counts
    // as missing.
    EXPECT_FALSE(app::takeBetween(working, app::TakeStart{"(A)甲", true}, "(B)"));
    EXPECT_EQ(working.begin, 0u);
}

TEST(TakeBetween, EndAtTheMatchesLastCharacterGivesAnEmptyPiece) {
    // The start takes in the character after the 1, which is the bracket of "(A)". The search for
    // the end begins at that bracket, so the piece is empty and the mark is still found.
    app::WorkingText working{"1(A)甲(B)"};
    EXPECT_EQ(app::takeBetween(working, app::TakeStart{"1", true}, "(A)"), "");
    EXPECT_EQ(working.rest(), "(A)甲(B)");
    app::WorkingText number{"\n12\n"};
    EXPECT_EQ(app::takeBetween(number, app::TakeStart::at("\n12"), "2"), "");
    EXPECT_EQ(number.rest(), "2\n");
}

TEST(TakeBetween, TheCharacterAfterTheStartIsTakenWhole) {
    // 題 is three bytes long and is skipped as one character; skipping a single byte would leave a
    // broken piece.
    app::WorkingText working{"1題目(A)"};
    EXPECT_EQ(app::takeBetween(working, app::TakeStart{"1", true}, "(A)"), "目");
}

struct CascadeCase {
    const char* text;
    app::OptionForms forms;
    const char* marked;
};

class OptionCascade : public testing::TestWithParam<CascadeCase> {};

TEST_P(OptionCascade, ChoosesOneFormForTheWholeText) {
    std::string text = GetParam().text;
    app::markOptions(text, GetParam().forms);
    EXPECT_EQ(text, GetParam().marked);
}

// Once one form is found the others stay plain text: with "(A)" present, "(1)" and "A." are
// untouched. A letter followed by a space is marked only under bulk, and only when no earlier form
// fits. Text that already holds a mark is left alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, OptionCascade,
    testing::Values(CascadeCase{"(A)甲(B)乙 (1)一 A.a", app::OptionForms::bulk, "\uE18C甲\uE18D乙 (1)一 A.a"},
                    CascadeCase{"(3)丙 C.c D d", app::OptionForms::bulk, "\uE18E丙 C.c D d"},
                    CascadeCase{"A.甲 B 乙", app::OptionForms::bulk, "\uE18C甲 B 乙"},
                    CascadeCase{"A 甲 B 乙", app::OptionForms::bulk, "\uE18C甲 \uE18D乙"},
                    CascadeCase{"A 甲 B 乙", app::OptionForms::paper, "A 甲 B 乙"},
                    CascadeCase{"\uE18F已有記號 (A)甲", app::OptionForms::bulk, "\uE18F已有記號 (A)甲"}));

struct AnswerCase {
    const char* typed;
    const char* stored;
};

class AnswerLetters : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerLetters, AreOneLetterWhenTheyNameAnOption) {
    EXPECT_EQ(app::normaliseAnswer(GetParam().typed), GetParam().stored);
}

// The earliest letter of the alphabet wins, not the first in the text: "DA" gives A. Digits count
// as letters, so "2或3" gives B, and a full-width Ｄ becomes D. An answer naming no option, such as
// "#" or a full-width ５, is kept as typed.
INSTANTIATE_TEST_SUITE_P(Answers, AnswerLetters,
                         testing::Values(AnswerCase{"2或3", "B"}, AnswerCase{"Ｄ", "D"}, AnswerCase{"c", "C"},
                                         AnswerCase{"DA", "A"}, AnswerCase{"4d", "D"},
                                         AnswerCase{"page 12", "A"}, AnswerCase{"#", "#"}, AnswerCase{"", ""},
                                         AnswerCase{"E", "E"}, AnswerCase{"５", "５"}));

} // namespace
