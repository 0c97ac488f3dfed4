/*
 * Checks the conversion between bulk text and question records in both directions: numbered text
 * is parsed into a list, and banks, samples and blank templates are produced as text. Parsed
 * records are flattened into Parts, so that a whole list is compared with a table row in one step.
 * The parse takes the text and an id prefix, and a record's N is that prefix, an underscore and
 * its one-based position in the result. Two tables feed the parameterised tests, one for whole
 * texts and one for answers; the remaining tests cover the question limit, the templates,
 * character boundaries and the printed form of a bank.
 */
#include "app/addQuestionFast/bankAsText.h"
#include "app/addQuestionFast/parseBulkText.h"
#include "app/addQuestionFast/sampleTexts.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The six text parts of a parsed question.
struct Parts {
    std::string Q, A, B, C, D, R;
    bool operator==(const Parts&) const = default;
};

// GoogleTest finds this operator through argument-dependent lookup, so it has to stay in the
// namespace of Parts. Without it a failed comparison would print the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Parts& parts) {
    return out << "{" << parts.Q << "|" << parts.A << "|" << parts.B << "|" << parts.C << "|" << parts.D
               << "|" << parts.R << "}";
}

// An absent field turns into "-", so a missing part and an empty part compare as different.
// EmptyPartsStillCount relies on this: it expects "" in all six places.
std::vector<Parts> partsOf(const app::QuestionList& questions) {
    std::vector<Parts> parts;
    for (const auto& record : questions)
        parts.push_back({record->Q.value_or("-"), record->A.value_or("-"), record->B.value_or("-"),
                         record->C.value_or("-"), record->D.value_or("-"), record->R.value_or("-")});
    return parts;
}

// The answer is inserted unchanged after "(R)", so it may contain line breaks. "D\npage 12" puts a
// stray line between this answer and the next question number.
std::string question(int number, const std::string& body, const std::string& answer = "A") {
    return std::to_string(number) + "." + body + "\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)" + answer + "\n";
}

// The expected counterpart of question(), with the same four options. The answer here is the
// stored one, which can differ from the typed one: "(R)3" is stored as "C".
Parts plain(const std::string& body, const std::string& answer = "A") {
    return {body, "甲", "乙", "丙", "丁", answer};
}

struct BulkCase {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // ASCII letters, digits or underscores.
    const char* name;
    std::string text;
    std::vector<Parts> questions;
};

class BulkTexts : public testing::TestWithParam<BulkCase> {};

TEST_P(BulkTexts, GiveTheirQuestions) {
    const auto questions = app::parseBulkText(GetParam().text, "1700000000");
    EXPECT_EQ(partsOf(questions), GetParam().questions);
    // The loop runs over the parsed list, not the expected one, so a wrong count fails in the
    // comparison above without an index going out of range.
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i]->N, "1700000000_" + std::to_string(i + 1));
}

// Some rows show how the cuts fall. In "1題目" the whole character 題 is taken as the separator,
// which leaves "目". In "1.選出(A)的意思" the first "(A)" ends the question, so option A starts with
// "的意思", and the second "(A)" stays inside it as U+E18C. Markers (B), (C) and (D) that end up
// inside a part appear likewise as U+E18D to U+E18F. A stray line after the answer is joined to it
// before normalising, so "D" followed by "page 12" is stored as "A".
INSTANTIATE_TEST_SUITE_P(
    Texts, BulkTexts,
    testing::Values(
        BulkCase{"Sample",
                 app::sampleText(),
                 {{"題目1", "A選項", "B選項", "C選項", "D選項", "A"},
                  {"題目2", "A選項", "B選項", "C選項", "D選項", "A"},
                  {"題目3", "A選項", "B選項", "C選項", "D選項", "A"}}},
        BulkCase{"SampleWithoutAnswers",
                 app::sampleTextWithoutAnswers(),
                 {{"題目1", "A選項", "B選項", "C選項", "D選項", ""},
                  {"題目2", "A選項", "B選項", "C選項", "D選項", ""},
                  {"題目3", "A選項", "B選項", "C選項", "D選項", ""}}},
        BulkCase{"Empty", "", {}}, BulkCase{"NoOptionMarkers", "1.只有題目\n答案是A\n", {}},
        BulkCase{"PartsOverSeveralLinesAreJoined",
                 "1.第一行\n第二行\n(A)甲\n甲二\n(B)乙\n(C)丙\n(D)丁\n(R)B\n",
                 {{"第一行第二行", "甲甲二", "乙", "丙", "丁", "B"}}},
        BulkCase{"CarriageReturnsAndLineFeeds",
                 "1.題一\r\n(A)甲\r\n(B)乙\r\n(C)丙\r\n(D)丁\r\n(R)c\r\n2.題二\r\n(A)甲\r\n"
                 "(B)乙\r\n(C)丙\r\n(D)丁\r\n(R)d\r\n",
                 {plain("題一", "C"), plain("題二", "D")}},
        BulkCase{"ParenthesisedDigits", "1.題一\n(1)甲\n(2)乙\n(3)丙\n(4)丁\n(R)3\n", {plain("題一", "C")}},
        BulkCase{"LettersWithFullStop", "1.題一\nA.甲\nB.乙\nC.丙\nD.丁\n(R)2\n", {plain("題一", "B")}},
        BulkCase{"LettersWithSpace", "1.題一\nA 甲\nB 乙\nC 丙\nD 丁\n(R)4\n", {plain("題一", "D")}},
        // The form is chosen once: question 2's "A." options are not options in a "(A)" text.
        BulkCase{"MixedFormsKeepTheFirst",
                 question(1, "題一") + "2.題二\nA.甲\nB.乙\nC.丙\nD.丁\n(R)A\n",
                 {plain("題一")}},
        BulkCase{"OptionMarkerInsideTheQuestion",
                 "1.選出(A)的意思\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)A\n",
                 {{"選出", "的意思\uE18C甲", "乙", "丙", "丁", "A"}}},
        BulkCase{"SeparatorCanBeAnyCharacter",
                 "1)題一\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)A\n2 題二\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)B\n",
                 {plain("題一"), plain("題二", "B")}},
        BulkCase{"SeparatorIsOneWholeCharacter", "1題目\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)A\n", {plain("目")}},
        BulkCase{"LineBetweenAnswerAndNextNumberJoinsTheAnswer",
                 question(1, "題一", "D\npage 12") + question(2, "題二", "D"),
                 {plain("題一", "A"), plain("題二", "D")}},
        BulkCase{"MisdecodedCharactersAreRepaired",
                 "1.㚨好的栆別\n(A)朄\n(B)柕檖\n(C)烎炰\n(D)昒斄暁\n(R)A\n",
                 {{"最好的類別", "靜", "頭髮", "？！", "陪關雙", "A"}}},
        // The fourth option of a question without "(R)" runs on to the next answer marker.
        BulkCase{"OnlySomeQuestionsWithAnswers",
                 "1.題一\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n2.題二\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)B\n",
                 {{"題一", "甲", "乙", "丙", "丁2.題二\uE18C甲\uE18D乙\uE18E丙\uE18F丁", "B"}}},
        BulkCase{"IncompleteQuestionEndsTheParse",
                 question(1, "題一") + question(2, "題二") + "3.題三\n(A)甲\n(B)乙\n(D)丁\n(R)A\n",
                 {plain("題一"), plain("題二")}},
        BulkCase{"EmptyPartsStillCount", "1.\n(A)\n(B)\n(C)\n(D)\n(R)\n", {{"", "", "", "", "", ""}}},
        BulkCase{"SecondMethodRunsToTheNextNumber",
                 "1.題一\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n丁二\n2.題二\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n",
                 {{"題一", "甲", "乙", "丙", "丁丁二", ""}, {"題二", "甲", "乙", "丙", "丁", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* typed;
    const char* stored;
};

class BulkAnswers : public testing::TestWithParam<AnswerCase> {};

// The typed answer passes through the full parse of a one-question text, so the cutting after
// "(R)" is tested along with the normalising. The size is asserted first because questions[0]
// needs an element.
TEST_P(BulkAnswers, NormaliseToOneLetterWhenTheyNameOne) {
    const auto questions = app::parseBulkText(question(1, "題目", GetParam().typed), "1");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0]->R, GetParam().stored) << GetParam().typed;
}

// Lower case, full-width letters and digits map to a capital, so "2" gives "B". With several
// letters the earliest in the alphabet wins, not the first typed: "DA" gives "A". Text that names
// no option, such as "#" or "E", is kept as it stands.
INSTANTIATE_TEST_SUITE_P(Answers, BulkAnswers,
                         testing::Values(AnswerCase{"b", "B"}, AnswerCase{"Ｃ", "C"}, AnswerCase{"2", "B"},
                                         AnswerCase{"BD", "B"}, AnswerCase{"DA", "A"}, AnswerCase{"#", "#"},
                                         AnswerCase{"", ""}, AnswerCase{"E", "E"}));

// The number is repeated in the question body, so a test can tell from Q which question ended up
// at a given position.
std::string numberedQuestions(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += question(i, "題" + std::to_string(i), "B");
    return text;
}

// Of 250 questions the first 200 are kept and the rest dropped without an error, which is why the
// last record is 題200 with the id 1_200.
TEST(BulkTextLimit, TwoHundredQuestionsAtMost) {
    const auto questions = app::parseBulkText(numberedQuestions(250), "1");
    ASSERT_EQ(questions.size(), app::kBulkQuestionLimit);
    EXPECT_EQ(questions.back()->Q, "題200");
    EXPECT_EQ(questions.back()->N, "1_200");
}

TEST(BulkTemplate, BlankTemplateGivesThatManyEmptyQuestions) {
    for (int count : {10, 20, 100}) {
        const auto questions = app::parseBulkText(app::blankTemplate(count), "1");
        ASSERT_EQ(questions.size(), static_cast<std::size_t>(count));
        // Parts{} holds six empty strings, while an absent field would read "-". The template
        // therefore has to give fields that are present and empty.
        for (const auto& parts : partsOf(questions))
            EXPECT_EQ(parts, (Parts{}));
    }
}

TEST(BulkTemplate, SamplesAsCopied) {
    EXPECT_EQ(app::blankTemplate(2), "1.\n(A)\n(B)\n(C)\n(D)\n(R)\n2.\n(A)\n(B)\n(C)\n(D)\n(R)\n");
    EXPECT_TRUE(
        app::sampleText().starts_with("1.題目1\n(A)A選項\n(B)B選項\n(C)C選項\n(D)D選項\n(R)A\n2.題目2\n"));
    // One "(R)" anywhere would change how the text is cut, as OnlySomeQuestionsWithAnswers shows,
    // so this sample must not contain any.
    EXPECT_EQ(app::sampleTextWithoutAnswers().find("(R)"), std::string::npos);
}

TEST(BulkText, CutsNeverSplitACharacter) {
    // Every separator and marker next to a character of several bytes.
    const std::string text =
        "1題目(A)選項一(B)𠀀(C)é(D)丁\n(R)㚨\n2。題二\n(A)ａ\n(B)ｂ\n(C)ｃ\n(D)ｄ\n(R)\n3";
    // The separators 題 and 。 take three bytes each, 𠀀 takes four and é two, so a cut made by
    // counting single bytes would leave broken UTF-8. The final "3" has no options after it and
    // adds no question.
    const auto questions = app::parseBulkText(text, "1");
    ASSERT_EQ(questions.size(), 2u);
    for (const auto& parts : partsOf(questions))
        for (const auto& field : {parts.Q, parts.A, parts.B, parts.C, parts.D, parts.R})
            EXPECT_TRUE(testsupport::isValidUtf8(field)) << field;
    // Full-width letters in the options stay as typed; the answer is the part where "Ｃ" turns into
    // "C".
    EXPECT_EQ(partsOf(questions)[1], (Parts{"題二", "ａ", "ｂ", "ｃ", "ｄ", ""}));
}

TEST(BankText, ShowsEveryRecordOnSixLines) {
    app::QuestionList bank;
    auto blank = std::make_shared<app::QuestionRecord>();
    blank->N = "7_1";
    blank->Q = blank->A = blank->B = blank->C = blank->D = "";
    // Copies the record rather than the pointer, so the changes below leave blank as it is. N is
    // copied too, and both records carry "7_1": the printed numbers 1 and 2 come from the position
    // in the bank.
    auto freePoint = std::make_shared<app::QuestionRecord>(*blank);
    freePoint->Q = "送分題";
    freePoint->R = "#";
    bank = {blank, freePoint};
    EXPECT_EQ(app::bankAsText(bank), "1.\n(A)\n(B)\n(C)\n(D)\n(R)\n2.送分題\n(A)\n(B)\n(C)\n(D)\n(R)#\n");
    // R was not set above, and an unset optional compares unequal to "". Printing the bank must
    // therefore leave an empty answer in the record itself, not just in the text.
    EXPECT_EQ(blank->R, "");
}

} // namespace
