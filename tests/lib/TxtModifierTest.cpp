/*
 * Runs the clean-up of paper texts over a table of small inputs and compares each result whole,
 * spaces and line breaks included. A console that collects its lines shows how much was printed on
 * the way. A second test checks the repair table for its size and for rows that would feed one
 * another.
 */
#include "app/lib/txtModifier.h"

#include "app/lib/MisdecodedCharacters.h"

#include <gtest/gtest.h>

namespace {

struct CleanCase {
    const char* name;
    std::optional<int> mode;
    std::string text;
    std::string cleaned;
};

class CleanUps : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanUps, GiveTheCleanedText) {
    std::vector<std::string> printed;
    const engine::Console console([&printed](std::string_view line) { printed.emplace_back(line); });
    EXPECT_EQ(app::txtModifier::question(GetParam().text, GetParam().mode, console), GetParam().cleaned);
    // An absent mode compares unequal to 1, so it has to stay as silent as mode 2.
    EXPECT_EQ(printed.size(), GetParam().mode == 1 ? 1u : 0u);
}

const std::optional<int> nil;

// Mode 1 puts a line break in front of the text, which lets the first line match as a number line:
// "1 D \n" is then seen as "\n1 D \n" and becomes " \n1.\n".
INSTANTIATE_TEST_SUITE_P(
    Texts, CleanUps,
    testing::Values(CleanCase{"SpaceAndDigitAtLineEnd", nil, "第一行 3\n第二行 5\n第三行3\n",
                              "第一行\n第二行 5\n第三行3\n"},
                    CleanCase{"LineOfOneDigit", nil, "題目\n2\n選項\n7\n", "題目\n選項\n7\n"},
                    CleanCase{"TwoLinesOfOneShareALineBreak", nil, "甲\n1\n1\n乙", "甲\n1\n乙"},
                    CleanCase{"DigitAtTheVeryEndStays", nil, "甲 4", "甲 4"},
                    CleanCase{"NumberLineWithAnswerLetter", 1, "前一行\n12 C \n題目", "\n前一行 \n12.\n題目"},
                    CleanCase{"NumberLineNeedsTheTrailingSpace", 1, "前\n12 C\n題", "\n前\n12 C\n題"},
                    CleanCase{"NumberLineNeedsAnUpperCaseLetter", 1, "前\n12 c \n題", "\n前\n12 c \n題"},
                    CleanCase{"NumberAboveAThousandStays", 1, "前\n1001 A \n題", "\n前\n1001 A \n題"},
                    CleanCase{"FirstLineIsANumberLineToo", 1, "1 D \n題", " \n1.\n題"},
                    CleanCase{"OptionFormsBecomeDigits", 1, "選出(B)的意思(A)甲(D)丁",
                              "\n選出 (2)的意思 (1)甲 (4)丁"},
                    CleanCase{"ModeTwoOnlyRepairs", 2, "甲 3\n(A)頇\n", "甲 3\n(A)須\n"},
                    CleanCase{"WithoutFormsOnlyRepairs", nil, "孛孜焝卺尌焞帄", "宅安無取就然平"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MisdecodedCharacters, EighteenRowsOfWhichTheFirstTenRepairEveryPiece) {
    const auto all = app::misdecodedCharacters();
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(app::commonMisdecodings().size(), 10u);
    EXPECT_EQ(app::commonMisdecodings().back().taken, "暁");
    // A row is compared with itself too, so one that repairs a piece to itself fails as well.
    for (const auto& row : all)
        for (const auto& other : all)
            EXPECT_NE(row.becomes, other.taken) << "a repaired character would be repaired again";
}

} // namespace
