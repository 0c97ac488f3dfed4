/*
 * Checks the rules behind a question's explanation as plain functions, without a scene: whether
 * one is offered, whether its link is a video, whether its button is hidden, and which text and
 * watermark it gets. Each rule has a table of records, with near misses placed beside the accepted
 * forms. The text rules also take the order in which options are shown, since the letters in a
 * stored text refer to the stored order.
 */
#include "app/quiz/Explanation.h"
#include "quiz/Records.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using app::OptionSequence;

TEST(ExplanationRules, OfferedForATextOrTheCapitalPngPictureOnly) {
    const std::set<std::string> files{"dataImage/q1_DDD.PNG", "dataImage/q2_DDD.jpg", "dataImage/q3_DDD.png"};
    // Takes the place of a look-up on disk and compares names exactly, so .PNG and .png are
    // different files here. "q4" has no picture, which leaves its Link as the only thing that can
    // offer.
    auto exists = [&files](const std::string& file) { return files.count(file) > 0; };
    struct Case {
        const char* json;
        bool offered;
    };
    const Case cases[] = {
        {R"({"N":"q1"})", true},                // the offer file alone
        {R"({"N":"q2"})", false},               // a .jpg picture does not offer
        {R"({"N":"q3"})", false},               // nor a lower-case .png
        {R"({"N":"q2","Link":"看圖"})", true},  // a text does
        {R"({"N":"q4","Link":""})", false},     // an empty text does not
        {R"({"N":"q4","Link":"noshow"})", true} // offered, though the button stays hidden
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(app::offersExplanation(*record(c.json), exists), c.offered);
    }
    // The path comes without an extension, because offering and drawing accept different ones.
    EXPECT_EQ(app::explanationPicturePath("cn_113_7"), "dataImage/cn_113_7_DDD");
}

TEST(ExplanationRules, OnlyAnAbsoluteHttpAddressIsAVideo) {
    struct Case {
        const char* link;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {"https://www.youtube.com/watch?v=abc", "https://www.youtube.com/watch?v=abc"},
        {"http://youtu.be/abc", "http://youtu.be/abc"},
        {"HTTPS://youtu.be/abc", "HTTPS://youtu.be/abc"},
        {" https://youtu.be/abc\n", "https://youtu.be/abc"}, // blanks around it are not part of it
        {"請看 https://youtu.be/abc", std::nullopt},         // a text that mentions an address
        {"https://youtu.be/abc 第二段", std::nullopt},
        {"https://youtu.be/影片", std::nullopt},
        {"javascript:alert('http')", std::nullopt},
        {"file:///etc/passwd?http", std::nullopt},
        {"intent://http", std::nullopt},
        {"https://", std::nullopt},
        {"https:///path", std::nullopt},
        {"http:youtu.be", std::nullopt},
        {"(A)對 http 說明", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        app::QuestionRecord question;
        question.Link = c.link;
        EXPECT_EQ(app::videoAddress(question), c.address);
    }
    EXPECT_EQ(app::videoAddress(app::QuestionRecord{}), std::nullopt);
}

// Compared exactly and without trimming: one trailing blank makes "noshow " an ordinary text,
// unlike a video address, which may have blanks around it.
TEST(ExplanationRules, NoshowHidesTheButtonOnlyWhenItIsTheWholeLink) {
    EXPECT_TRUE(app::hidesDetailButton(*record(R"({"Link":"noshow"})")));
    EXPECT_FALSE(app::hidesDetailButton(*record(R"({"Link":"noshow "})")));
    EXPECT_FALSE(app::hidesDetailButton(*record(R"({"Link":"(A)對 noshow"})")));
    EXPECT_FALSE(app::hidesDetailButton(*record(R"({"N":"q1"})")));
}

TEST(ExplanationRules, WatermarkAndTheNoLogoWord) {
    struct Case {
        const char* json;
        std::optional<std::string> text;
        bool watermark;
    };
    // Two things remove the watermark: the mark in the text, cut out wherever it occurs, or
    // certain numbers in the id. Of the ids here, those with 111, 113 and 120 lose it, while 105,
    // 110 and 121 keep it. "cn_1115" loses it because 111 is found inside the longer number.
    const Case cases[] = {
        {R"({"N":"cn_105_3","Link":"因為題幹noLogo"})", "因為題幹", false},
        {R"({"N":"cn_105_3","Link":"noLogo前noLogo後"})", "前後", false},
        {R"({"N":"cn_105_3","Link":"nologo 不算"})", "nologo 不算", true}, // the mark is case-exact
        {R"({"N":"cn_113_7","Link":"文字"})", "文字", false},              // paper 113
        {R"({"N":"en_120_1","Link":"文字"})", "文字", false},
        {R"({"N":"en_110_1","Link":"文字"})", "文字", true},
        {R"({"N":"en_121_1","Link":"文字"})", "文字", true},
        {R"({"N":"cn_1115"})", std::nullopt, false}, // any place in the id counts
        {R"({"N":"cn_105_2"})", std::nullopt, true}, // a picture alone keeps the watermark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto question = record(c.json);
        // A copy taken before the call, to prove afterwards that the mark was cut from the result
        // and not from the record.
        const auto link = question->Link;
        auto content = app::explanationContent(*question, {});
        EXPECT_EQ(content.text, c.text);
        EXPECT_EQ(content.showsWatermark, c.watermark);
        EXPECT_EQ(question->Link, link) << "the record keeps its text";
    }
}

// The sequence lists stored options by shown place. In {3, 1, 4, 2} stored C comes first, so (C)
// is rewritten as (A), and "故選(C)" becomes "故選(A)"; stored A comes second and becomes (B). Letters
// have to change in one pass: with {2, 1}, turning (A) into (B) and then (B) into (A) would leave
// only (A). Lines that start with a letter are then sorted, and each ends in a line break even if
// the stored text did not.
TEST(ExplanationRules, LettersFollowTheShownOrderAndLinesGatherInLetterOrder) {
    struct Case {
        const char* name;
        std::string link;
        OptionSequence sequence;
        std::string shown;
    };
    const Case cases[] = {
        {"two options shown B, A", "(A)對\n(B)錯", {2, 1}, "(A)錯\n(B)對\n"},
        {"stored order gathers the lines", "(B)錯\n(A)對\n", {1, 2}, "(A)對\n(B)錯\n"},
        {"shuffled four, with text around",
         "解析：\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n故選(C)",
         {3, 1, 4, 2},
         "解析：\n(A)丙\n(B)甲\n(C)丁\n(D)乙\n故選(A)"},
        {"a letter named in a sentence stays in it",
         "本題答案為(B)。\n(A)甲\n(B)乙",
         {2, 1},
         "本題答案為(A)。\n(A)乙\n(B)甲\n"},
        {"no option line: only the letters change", "答案是(B)與(D)", {4, 3, 2, 1}, "答案是(C)與(A)"},
        {"full-width brackets and letters beyond the options stay",
         "（A）不變 (E)不變",
         {2, 1},
         "（A）不變 (E)不變"},
        {"a letter twice on one line", "(A)與(A)\n(B)", {2, 1}, "(A)\n(B)與(B)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::QuestionRecord question;
        question.N = "cn_105_1";
        question.Link = c.link;
        EXPECT_EQ(app::explanationContent(question, c.sequence).text, c.shown);
    }
}

// An empty sequence means there are no options to follow, so (B) stays ahead of (A) and no line
// break is added.
TEST(ExplanationRules, AQuestionWithoutOptionsKeepsItsText) {
    app::QuestionRecord question;
    question.Link = "(B)錯\n(A)對";
    EXPECT_EQ(app::explanationContent(question, {}).text, "(B)錯\n(A)對");
}

} // namespace
