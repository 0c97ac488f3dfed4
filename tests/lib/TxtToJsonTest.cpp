/*
 * Feeds paper texts to question, which cuts them into the records of a bank, and answer lists to
 * answer, which fills in the R field of those records. The order matters: answer needs a bank that
 * question has already written and returns false without one. Results are read back from the
 * written bank, while alerts and printed lines are collected by the rig. Each conversion gets a
 * rig of its own, so no bank carries over between cases.
 */
#include "app/lib/txtToJson.h"

#include "lib/ConverterRig.h"

#include <gtest/gtest.h>

namespace {

using app::lib::txtToJson::answer;
using app::lib::txtToJson::question;

TEST(ExamConverter, TurnsTheFixturePaperIntoItsBank) {
    ConverterRig rig;
    for (const char* name : {"exam.txt", "exam_answers.txt", "exam_answersA.txt"})
        rig.copyFixture("lib", name);
    const auto result = question(rig.files(), "exam.txt", "exam", "112", std::nullopt);
    EXPECT_EQ(result.records, 5);
    ASSERT_TRUE(answer(rig.files(), "exam_answers.txt", "exam", 5));
    EXPECT_EQ(rig.bank("exam"), ConverterRig::fixtureJson("lib", "exam.expected.json"));
    // The second transcription differs in the fourth answer.
    EXPECT_EQ(rig.alerts, std::vector<std::string>{"exam_answers.txt答案不一樣 | 第3個 | OK"});
}

// The questions cut from a paper text, as JSON.
engine::Json convert(const std::string& paper, std::optional<int> mode = std::nullopt) {
    ConverterRig rig;
    rig.write("paper.txt", paper);
    question(rig.files(), "paper.txt", "p", "1", mode);
    return rig.bank("p");
}

TEST(ExamConverter, PaperWithoutInstructionsIsConvertedWhole) {
    const auto bank = convert("1.題一\n(1)甲(2)乙(3)丙(4)丁\n2題二\n(1)甲(2)乙(3)丙(4)丁\n");
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(bank[0]["Q"], "題一");
    EXPECT_EQ(bank[0]["A"], "甲");
    // Without a separator after the number the question loses its first character.
    EXPECT_EQ(bank[1]["Q"], "二");
    // The bank name passed to question is the prefix of N, and the argument after it is stored as
    // Y.
    EXPECT_EQ(bank[1]["N"], "p_2");
    EXPECT_EQ(bank[1]["Y"], "1");
}

TEST(ExamConverter, OfFiftyOnePageHeadersOneStays) {
    // The headers are numbered 0 to 50. The first fifty are removed, so number 50 is the one left,
    // and it joins the question text without its line break.
    std::string paper = "1.題一\n";
    for (int i = 0; i < 51; ++i)
        paper += "代號：" + std::to_string(i) + "\n";
    paper += "(A)甲(B)乙(C)丙(D)丁\n";
    const auto bank = convert(paper);
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0]["Q"], "題一代號：50");
}

TEST(ExamConverter, OptionsNotFoundAreLeftOut) {
    const auto bank = convert("1.題一\n(A)甲(B)乙\n");
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0]["A"], "甲");
    // An option whose marker is not found gets no key at all, which is different from an empty
    // text.
    EXPECT_FALSE(bank[0].contains("B"));
    EXPECT_FALSE(bank[0].contains("C"));
    EXPECT_FALSE(bank[0].contains("D"));
}

TEST(ExamConverter, ModeOneMakesNumberLinesOfAnswerLines) {
    // Mode 1 first turns the line "1 B " into "1.", so the letter is dropped and the next line
    // becomes the question's text.
    const auto bank = convert("1 B \n題一\n(A)甲(B)乙(C)丙(D)丁\n", 1);
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0]["Q"], "題一");
    EXPECT_EQ(bank[0]["D"], "丁");
}

TEST(ExamConverter, SubQuestionGlyphStopsTheConversion) {
    ConverterRig rig;
    rig.write("paper.txt", "1.題一\uE129\n(A)甲(B)乙(C)丙(D)丁\n");
    const auto result = question(rig.files(), "paper.txt", "p", "1", std::nullopt);
    EXPECT_TRUE(result.stopped);
    // Stopping leaves no bank file behind, and the printed line names the paper it stopped at.
    EXPECT_EQ(result.records, 0);
    EXPECT_FALSE(rig.documents.exists("p.json"));
    EXPECT_EQ(rig.printed.back(), "paper.txtlib/autoProcess 偵查到有(一)\uE129");
}

TEST(ExamConverter, MissingPaperWritesNothing) {
    ConverterRig rig;
    const auto result = question(rig.files(), "none.txt", "p", "1", std::nullopt);
    EXPECT_TRUE(result.missing);
    EXPECT_EQ(result.records, 0);
    EXPECT_FALSE(rig.documents.exists("p.json"));
}

TEST(ExamConverter, ABankNameThatIsNoFileNameIsRefused) {
    ConverterRig rig;
    rig.write("paper.txt", "1.題一\n(A)甲(B)乙(C)丙(D)丁\n");
    const auto result = question(rig.files(), "paper.txt", "../p", "1", std::nullopt);
    EXPECT_TRUE(result.unsaved);
    // "../p" would land one level above the documents folder, so that is where a stray file is
    // looked for.
    EXPECT_FALSE(std::filesystem::exists(rig.documentsFolder.path().parent_path() / "p.json"));
}

// The answers that an answer list gives a bank of `records` questions.
std::vector<std::string> answersOf(const std::string& list, std::size_t records, std::size_t count) {
    // The number of questions and the number of answers asked for are separate, so a case can ask
    // for fewer or more answers than the bank has records.
    ConverterRig rig;
    rig.write("paper.txt", ConverterRig::paperOf(records));
    rig.write("list.txt", list);
    question(rig.files(), "paper.txt", "p", "1", std::nullopt);
    EXPECT_TRUE(answer(rig.files(), "list.txt", "p", count));
    return rig.answers("p");
}

TEST(ExamAnswers, DigitsFullWidthAndFreePoints) {
    // The digits 1 to 5 stand for A to E, full-width signs are folded to plain ones, and both
    // spaces and line breaks separate answers.
    EXPECT_EQ(answersOf("1 2 ＃", 3, 3), (std::vector<std::string>{"A", "B", "#"}));
    EXPECT_EQ(answersOf("Ｄ\n5\n#\n", 3, 3), (std::vector<std::string>{"D", "E", "#"}));
}

TEST(ExamAnswers, ThreeSpacesGiveOneEmptyAnswer) {
    // Cutting at each single space would give two empty answers between A and B; one is expected,
    // so B lands in the third record.
    EXPECT_EQ(answersOf("A   B C", 4, 4), (std::vector<std::string>{"A", "", "B", "C"}));
}

TEST(ExamAnswers, PastTheLastSpaceAnswersAreEmpty) {
    EXPECT_EQ(answersOf("A", 3, 3), (std::vector<std::string>{"A", "", ""}));
    // The two kinds of blank differ: a record within the count but past the end of the list gets
    // an empty answer, while one beyond the count reads "-".
    EXPECT_EQ(answersOf("A B C", 3, 2), (std::vector<std::string>{"A", "B", "-"}));
}

TEST(ExamAnswers, ACountBeyondTheBankStopsAtItsRecords) {
    // The count is an upper bound: 40 are asked for, the list holds five, and the two records take
    // A and B.
    EXPECT_EQ(answersOf("A B C D E", 2, 40), (std::vector<std::string>{"A", "B"}));
}

TEST(ExamAnswers, MissingBankOrListChangesNothing) {
    ConverterRig rig;
    rig.write("list.txt", "A B");
    EXPECT_FALSE(answer(rig.files(), "list.txt", "p", 2));
    EXPECT_FALSE(rig.documents.exists("p.json"));
    rig.write("paper.txt", "1.題\n(A)甲(B)乙(C)丙(D)丁\n");
    question(rig.files(), "paper.txt", "p", "1", std::nullopt);
    // The bank is kept as it was before the call, since a false result alone would not show that
    // the file stayed the same.
    const auto before = rig.bank("p");
    EXPECT_FALSE(answer(rig.files(), "none.txt", "p", 1));
    EXPECT_EQ(rig.bank("p"), before);
}

struct DifferenceCase {
    const char* first;
    const char* second;
    const char* alert; // "" for none
};

class TranscriptionDifferences : public testing::TestWithParam<DifferenceCase> {};

TEST_P(TranscriptionDifferences, AreReportedByTheFirstOne) {
    ConverterRig rig;
    rig.write("paper.txt", "1.題\n(A)甲(B)乙(C)丙(D)丁\n");
    // The second transcription is found by its name, the first list's name with an A before the
    // extension.
    rig.write("112.txt", GetParam().first);
    rig.write("112A.txt", GetParam().second);
    question(rig.files(), "paper.txt", "p", "1", std::nullopt);
    ASSERT_TRUE(answer(rig.files(), "112.txt", "p", 1));
    const std::string expected = GetParam().alert;
    EXPECT_EQ(rig.alerts, expected.empty()
                              ? std::vector<std::string>{}
                              : std::vector<std::string>{"112.txt答案不一樣 | " + expected + " | OK"});
    // The first list wins even where the two disagree: for "A B C D" against "B B C D" the record
    // still gets A.
    EXPECT_EQ(rig.bank("p")[0]["R"], "A");
}

// Places count from zero, so a difference in the third answer is reported as 2. A list that ends
// early differs at the first place it lacks: three answers against four give 3, four against two
// give 2. Line breaks and spaces are equal as separators and cause no alert.
INSTANTIATE_TEST_SUITE_P(Lists, TranscriptionDifferences,
                         testing::Values(DifferenceCase{"A B C D", "A B C D", ""},
                                         DifferenceCase{"A\nB\nC\nD", "A B C D", ""},
                                         DifferenceCase{"A B C D", "A B D D", "第2個"},
                                         DifferenceCase{"A B C D", "B B C D", "第0個"},
                                         DifferenceCase{"A B C", "A B C D", "第3個"},
                                         DifferenceCase{"A B C D", "A B", "第2個"}));

} // namespace
