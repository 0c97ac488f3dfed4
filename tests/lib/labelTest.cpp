/*
 * Checks the functions that count and cut UTF-8 text, with plain strings and no app. All of them
 * go by the lead byte of a character, and broken input still has to give a definite result.
 * utfstrlen counts, utf8Characters splits, and subUTF8String cuts by a start and a count.
 */
#include "app/lib/label.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(Utfstrlen, StepsByLeadBytes) {
    struct Case {
        std::string text;
        int characters;
        const char* why;
    };
    // The lead byte tells how far to step: "國文a" is 3 + 3 + 1 bytes and so three characters. Some
    // literals are split before "a" because "a" is a hex digit and would otherwise be read as part
    // of the \x escape.
    const std::vector<Case> cases = {
        {"", 0, "empty"},
        {"國文a", 3, "two Chinese characters and an ASCII letter"},
        {"caf\xC3\xA9", 4, "a two-byte letter"},
        {"\xF0\x9D\x84\x9E!", 2, "a four-byte character"},
        {"\xF8\x88\x80\x80\x80"
         "a",
         2, "a five-byte lead"},
        {"\xFC\x84\x80\x80\x80\x80"
         "a",
         2, "a six-byte lead"},
        {"a\xE4\xB8", 2, "a last character cut short counts once"},
        {"\x80\xBF", 2, "stray continuation bytes count one each"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::utfstrlen(c.text), c.characters) << c.why;
    }
}

TEST(Utf8Characters, KeepsEveryCharacterWhole) {
    EXPECT_EQ(app::utf8Characters("a\xC3\xA9國"), (std::vector<std::string_view>{"a", "\xC3\xA9", "國"}));
    // E6 announces three bytes but only two are left, so the last piece is two bytes long.
    EXPECT_EQ(app::utf8Characters("國\xE6\x96"), (std::vector<std::string_view>{"國", "\xE6\x96"}))
        << "a character cut short keeps the bytes that are there";
    EXPECT_TRUE(app::utf8Characters("").empty());
}

TEST(SubUTF8String, CutsAsciiAndChineseIntoCharacters) {
    struct Case {
        std::string text;
        int start;
        int count;
        std::string expected;
    };
    // The start counts from 1, and 0 gives the same as 1 here. A start past the end gives an empty
    // string, and a count that is too large takes what is left: "國文科" from 2 for 5 is "文科".
    const std::vector<Case> cases = {
        {"國文科", 2, 1, "文"},    {"國文科", 1, 2, "國文"},   {"國文科", 3, 1, "科"}, {"國文科", 4, 1, ""},
        {"國文科", 9, 2, ""},      {"國文科", 2, 5, "文科"},   {"國文科", 0, 1, "國"}, {"國文科", 1, 0, ""},
        {"ab國文c", 3, 2, "國文"}, {"ab國文c", 2, 3, "b國文"}, {"a國b", 2, 1, "國"},   {"", 1, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::subUTF8String(c.text, c.start, c.count), c.expected)
            << c.text << " from " << c.start << " for " << c.count;
    }
}

TEST(SubUTF8String, CutsInPiecesNotCharacters) {
    // A two-byte letter before ASCII is one piece...
    EXPECT_EQ(app::subUTF8String("\xC3\xA9"
                                 "a",
                                 1, 1),
              "\xC3\xA9");
    EXPECT_EQ(app::subUTF8String("\xC3\xA9"
                                 "a",
                                 2, 1),
              "a");
    // ...but two in a row: the first piece takes a byte of the second, so no piece boundary ever
    // holds exactly one character.
    EXPECT_EQ(app::subUTF8String("\xC3\xA9\xC3\xA9", 1, 1), "\xC3\xA9\xC3\xA9");
    // The first piece is C3 A9 C3, which utfstrlen counts as two because a character cut short
    // counts once. The count of the prefix therefore goes from none straight to two, and a cut
    // that starts after one character finds no place to begin.
    EXPECT_EQ(app::subUTF8String("\xC3\xA9\xC3\xA9", 2, 1), "") << "the prefix never holds one character";
}

} // namespace
