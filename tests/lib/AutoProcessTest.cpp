/*
 * Tests the converter that turns the plain text of a paper into a bank of JSON records and then
 * fills each record's R from an answer sheet. question() writes the bank and answer() works on the
 * bank already there, so the paper has to be converted first. convert() and answersOf() run these
 * steps in temporary folders and return the bank or its answers.
 */
#include "app/lib/autoProcess.h"

#include "lib/ConverterRig.h"

#include <gtest/gtest.h>

namespace {

using app::autoProcess::answer;
using app::autoProcess::question;

TEST(RawTextConverter, TurnsTheFixturePaperIntoItsBank) {
    ConverterRig rig;
    rig.copyFixture("lib", "raw.txt");
    rig.copyFixture("lib", "raw_answers.txt");
    EXPECT_EQ(question(rig.files(), "raw.txt", "raw").records, 3);
    ASSERT_TRUE(answer(rig.files(), "raw_answers.txt", "raw", 3));
    EXPECT_EQ(rig.bank("raw"), ConverterRig::fixtureJson("lib", "raw.expected.json"));
}

engine::Json convert(const std::string& paper) {
    ConverterRig rig;
    rig.write("paper.txt", paper);
    question(rig.files(), "paper.txt", "p");
    return rig.bank("p");
}

TEST(RawTextConverter, OptionFormOfTheInstructionsChoosesForTheWholePaper) {
    // "(A)" stands only in the instructions, yet the "A." options are not read as options.
    EXPECT_EQ(convert("以(A)作答。禁止使用電子計算器。\n1.題一\nA.甲 B.乙 C.丙 D.丁\n"),
              engine::Json::array());
    EXPECT_EQ(convert("禁止使用電子計算器。\n1.題一\nA.甲 B.乙 C.丙 D.丁\n").size(), 1u);
}

// The second question has no "2." line, so its text is not picked up, but its four options still
// make a record with the next number and no Q.
TEST(RawTextConverter, AMissingNumberLineGivesARecordOfTheOptionsFoundNext) {
    const auto bank = convert("1.題一\n(A)甲(B)乙(C)丙(D)丁\n題二沒有題號\n(A)子(B)丑(C)寅(D)卯\n");
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(bank[1]["N"], 2);
    EXPECT_FALSE(bank[1].contains("Q"));
    EXPECT_EQ(bank[1]["A"], "子");
}

// The rank is whatever follows SSSEEE on the line. EEENNN before it is taken out and sets EN to
// "1"; after it, the mark becomes part of the rank, "5EEENNN".
TEST(RawTextConverter, EnglishMarkBeforeOrAfterTheRank) {
    const auto bank =
        convert("1.Pick oneEEENNNSSSEEE4\n(A)a(B)b(C)c(D)d\n2.另一題SSSEEE5EEENNN\n(A)a(B)b(C)c(D)d\n");
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(bank[0]["EN"], "1");
    EXPECT_EQ(bank[0]["Q"], "Pick one");
    EXPECT_EQ(bank[0]["SE"], "4");
    EXPECT_FALSE(bank[1].contains("EN"));
    EXPECT_EQ(bank[1]["SE"], "5EEENNN");
}

TEST(RawTextConverter, MissingPaperIsPrinted) {
    ConverterRig rig;
    EXPECT_TRUE(question(rig.files(), "none.txt", "p").missing);
    EXPECT_EQ(rig.printed.back(), "File error: none.txt: No such file or directory");
    EXPECT_FALSE(rig.documents.exists("p.json"));
}

// The answers a sheet gives a bank of `records` questions.
std::vector<std::string> answersOf(const std::string& sheet, std::size_t records, std::size_t count) {
    ConverterRig rig;
    rig.write("paper.txt", ConverterRig::paperOf(records));
    rig.write("sheet.txt", sheet);
    question(rig.files(), "paper.txt", "p");
    EXPECT_TRUE(answer(rig.files(), "sheet.txt", "p", count));
    return rig.answers("p");
}

TEST(AnswerSheet, HeadingAndNumberingAreTakenOut) {
    EXPECT_EQ(answersOf("考試名稱\n標準答案：\n第1題 A\n第2題 C\n", 2, 2),
              (std::vector<std::string>{"A", "C"}));
    // The byte order mark, the digits and the ideographic space are dropped, and the full-width Ｂ
    // and ＃ become "B" and "#".
    EXPECT_EQ(answersOf("\uFEFF1 Ｂ\u30002 ＃\n", 2, 2), (std::vector<std::string>{"B", "#"}));
}

// The line feed is dropped but the carriage return counts as an answer, so B moves from the second
// question to the third.
TEST(AnswerSheet, DigitsNeverBecomeLettersAndCarriageReturnsTakeAPlace) {
    EXPECT_EQ(answersOf("第1題 A\r\n第2題 B\r\n", 3, 3), (std::vector<std::string>{"A", "\r", "B"}));
}

TEST(AnswerSheet, ASheetShorterThanTheCountGivesEmptyAnswers) {
    EXPECT_EQ(answersOf("A", 3, 3), (std::vector<std::string>{"A", "", ""}));
    // The count may exceed the bank: with 9 asked for and 2 records, only A and B are used.
    EXPECT_EQ(answersOf("ABCDE", 2, 9), (std::vector<std::string>{"A", "B"}));
}

TEST(AnswerSheet, AnswersAreWholeCharacters) {
    EXPECT_EQ(answersOf("甲乙", 2, 2), (std::vector<std::string>{"甲", "乙"}));
}

} // namespace
