#include "app/lib/quizlist/cleanText.h"

#include <gtest/gtest.h>

namespace {

using app::cleanText;

struct Case {
    const char* input;
    const char* expected;
};

TEST(CleanText, MarkersBecomeSuperscriptsAndSubscripts) {
    const Case cases[] = {
        {"x^2+y&2", "x²+y₂"},
        {"H&2O", "H₂O"},
        {"^0^1^2^3^4^5^6^7^8^9", "⁰¹²³⁴⁵⁶⁷⁸⁹"},
        {"&0&1&2&3&4&5&6&7&8&9", "₀₁₂₃₄₅₆₇₈₉"},
        {"Ca^+ Ca^＋ e^- e^− e^－", "Ca⁺ Ca⁺ e⁻ e⁻ e⁻"},
        {"a&+ a&＋ b&- b&− b&－", "a₊ a₊ b₋ b₋ b₋"},
        {"3^.5", "3·5"},
        // A marker takes only the one character after it; the rules run one after the other.
        {"10^-^3", "10⁻³"},
        {"10^-3", "10⁻3"},
        {"&－&1", "₋₁"},
        {"SO&4^2^-", "SO₄²⁻"},
        // Anything else after a marker stays as it is.
        {"a^b", "a^b"},
        {"Tom & Jerry", "Tom & Jerry"},
        {"&.", "&."},
        {"^", "^"},
        {"x^", "x^"},
        {"^^2", "^²"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanText(c.input), c.expected) << c.input;
}

TEST(CleanText, PrivateNumeralsBecomeBracketedNumbers) {
    EXPECT_EQ(cleanText("\uE12B"), "(三)");
    EXPECT_EQ(cleanText("\uE129甲\uE12A乙\uE12C丙\uE12D"), "(一)甲(二)乙(四)丙(五)");
    // Neighbours of the range stay.
    EXPECT_EQ(cleanText("\uE128\uE12E"), "\uE128\uE12E");
}

TEST(CleanText, SpacingOfOptions) {
    const Case cases[] = {
        {" A ", "A"},       {"  A", " A"}, // only one leading space goes
        {" ", ""},          {"  ", ""},    {"A", "A"}, {"x\n", "x"}, {"x\n\n", "x\n"},
        {"\tA\tB\t", "AB"}, {"\t \t", ""}, {"", ""},   {"5", "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanText(c.input), c.expected) << '[' << c.input << ']';
}

TEST(CleanText, SwitchesKeepSpacingOrTheTrailingNewline) {
    // Question texts keep their last newline but lose the other spacing.
    EXPECT_EQ(cleanText(" x\n", false, true), "x\n");
    EXPECT_EQ(cleanText("x \n", false, true), "x \n");
    // Passages keep tabs and spaces, yet their markers are replaced.
    EXPECT_EQ(cleanText("\t m^2 \n", true), "\t m² \n");
    EXPECT_EQ(cleanText(" ", true), " ");
}

} // namespace
