/*
 * Checks how the quick edit's single text is cut into six fields and how a record is turned into
 * that text. The parser refuses a text over the byte limit, removes carriage returns, cuts at the
 * markers (A), (B), (C), (D) and (R), and reduces the answer to one letter where it can. The
 * parameterised cases cover the cutting and the answers, and the tests after them cover the limit
 * and the way from record to text and back.
 */
#include "app/addQuestion/parseQuickText.h"

#include <gtest/gtest.h>

namespace {

using app::QuickFields;

struct QuickCase {
    const char* name;
    std::string text;
    QuickFields fields;
};

class QuickTextCases : public testing::TestWithParam<QuickCase> {};

// The result must be tested before it is dereferenced, because a refused text gives no fields.
TEST_P(QuickTextCases, CutsTheTextIntoSixFields) {
    const auto parsed = app::parseQuickText(GetParam().text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, GetParam().fields);
}

// A field runs from its own marker to the next one in the fixed order. With (B) ahead of (A),
// field A is therefore empty, and B runs on to (C) and takes "(A)甲" with it. Without (R), the
// fourth option has no end and stays empty as well. A single byte directly against the next marker
// is lost, as in "x(A)", while "zz" is kept; removing "\r" can bring about the same loss.
INSTANTIATE_TEST_SUITE_P(
    QuickTexts, QuickTextCases,
    testing::Values(
        QuickCase{
            "WellFormed", "題目\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)C", {"題目", "甲", "乙", "丙", "丁", "C"}},
        QuickCase{"BlankQuestion", "\n(A)\n(B)\n(C)\n(D)\n(R)", {}},
        QuickCase{
            "OneByteBeforeALineBreak", "x\n(A)y\n(B)z\n(C)w\n(D)v\n(R)A", {"x", "y", "z", "w", "v", "A"}},
        QuickCase{"OneByteAgainstAMarkerIsDropped", "x(A)y(B)zz(C)w(D)vv(R)A", {"", "", "zz", "", "vv", "A"}},
        QuickCase{"FieldsOverSeveralLinesBecomeOne",
                  "第一行\n第二行\n(A)甲\n一\n(B)乙\n(C)丙\n(D)丁\n(R)\nb",
                  {"第一行第二行", "甲一", "乙", "丙", "丁", "B"}},
        QuickCase{"CarriageReturnsGoFirst",
                  "x\r(A)甲\r\n(B)乙\r\n(C)丙\r\n(D)丁\r\n(R)D\r\n",
                  {"", "甲", "乙", "丙", "丁", "D"}},
        QuickCase{
            "WithoutAnswerMarker", "題目\n(A)甲\n(B)乙\n(C)丙\n(D)丁\nA", {"題目", "甲", "乙", "丙", "", ""}},
        QuickCase{"MarkersOutOfOrder",
                  "題(B)乙\n(A)甲\n(C)丙\n(D)丁\n(R)A",
                  {"題(B)乙", "", "乙(A)甲", "丙", "丁", "A"}},
        QuickCase{"NoMarkersAtAll", "只有題目", {}},
        QuickCase{"SecondMarkerIsIgnored",
                  "題目\n(A)甲(A)\n(B)乙\n(C)丙\n(D)丁\n(R)B(R)C",
                  {"題目", "甲(A)", "乙", "丙", "丁", "B"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* typed;
    const char* stored;
};

class QuickAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(QuickAnswers, NormaliseToOneLetterWhenTheyNameOne) {
    const auto parsed =
        app::parseQuickText(std::string("題目\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)") + GetParam().typed);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->R, GetParam().stored) << GetParam().typed;
}

// The letters are tried from A to D, not in the order typed, so "DA" gives A and "2或3" gives B. A
// full-width capital is recognised, but the full-width small "ｂ" is stored as typed, like other
// text that names no option.
INSTANTIATE_TEST_SUITE_P(Answers, QuickAnswers,
                         testing::Values(AnswerCase{"2或3", "B"}, AnswerCase{"Ｄ", "D"}, AnswerCase{"c", "C"},
                                         AnswerCase{"AD", "A"}, AnswerCase{"DA", "A"}, AnswerCase{"4", "D"},
                                         AnswerCase{"#", "#"}, AnswerCase{"E", "E"},
                                         AnswerCase{"本題送分", "本題送分"}, AnswerCase{"ｂ", "ｂ"}));

TEST(QuickTextLimit, SixHundredBytesAreTakenAndMoreAreRefused) {
    // 200 Chinese characters are 600 bytes: the limit counts bytes, not characters.
    std::string question;
    for (int i = 0; i < 200; ++i)
        question += "題";
    ASSERT_EQ(question.size(), 600u);
    EXPECT_TRUE(app::parseQuickText(question));
    EXPECT_FALSE(app::parseQuickText(question + "x"));
    EXPECT_EQ(app::quickTextTooLongMessage(question.size() + 1), "超過字元上限601/600");
}

TEST(QuickTextLimit, CarriageReturnsCountBeforeTheyAreRemoved) {
    // 590 + 11 bytes make 601, one over the limit, although 590 would remain once the carriage
    // returns are gone.
    const std::string text = std::string(590, 'x') + "\r\r\r\r\r\r\r\r\r\r\r";
    EXPECT_FALSE(app::parseQuickText(text));
}

TEST(QuickText, TheDialogTextOfARecordGivesTheRecordBack) {
    app::QuestionRecord record;
    record.N = "1700000000_3";
    record.fileName = "我的題庫";
    record.Q = "哪一個是質數？";
    record.A = "二十一";
    record.B = "二十七";
    record.C = "二十九";
    record.D = "三十三";
    record.R = "C";
    const std::string text = app::quickText(record);
    EXPECT_EQ(text, "哪一個是質數？\n(A)二十一\n(B)二十七\n(C)二十九\n(D)三十三\n(R)C");

    // The text carries neither N nor fileName, so storing the parsed fields must leave both as
    // they are in the copy.
    app::QuestionRecord edited = record;
    const auto parsed = app::parseQuickText(text);
    ASSERT_TRUE(parsed);
    app::storeQuickFields(edited, *parsed);
    EXPECT_EQ(edited.toJson(), record.toJson());
}

TEST(QuickText, FieldsOfMoreThanFiveHundredEightyBytesOpenTooLong) {
    app::QuestionRecord record;
    record.Q = std::string(578, 'q');
    record.A = record.B = record.C = record.D = "";
    record.R = "AB";
    // 580 bytes of fields and 20 of markers and line breaks: the limit itself.
    EXPECT_TRUE(app::parseQuickText(app::quickText(record)));
    // One more byte brings the text to 601, so the dialog's own text for this record is refused.
    record.R = "ABC";
    EXPECT_FALSE(app::parseQuickText(app::quickText(record)));
}

} // namespace
