/*
 * Compares two percent-encoders with fixed tables of input and output. urlEncode() writes a space
 * as a plus sign and escapes even hyphen, dot, underscore and tilde, while encodeQueryValue()
 * leaves those four alone and writes %20. The result is read through text(), after
 * withoutTrailingPlus() where that step is under test.
 */
#include "app/lib/urlEncode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(UrlEncode, KeepsLettersAndDigitsAndEncodesEveryOtherByte) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // A line feed becomes %0D%0A whatever stands before it, so "\r\n" gives %0D%0D%0A. Escapes go
    // by UTF-8 byte: é takes two, each of the Chinese characters three.
    for (const auto& c : std::vector<Case>{
             {"apple", "apple"},
             {"Route66", "Route66"},
             {"it's", "it%27s"},
             {"look up", "look+up"},
             {"apple  ", "apple++"},
             {"é", "%C3%A9"},
             {"詞典", "%E8%A9%9E%E5%85%B8"},
             {"a-b_c.d~", "a%2Db%5Fc%2Ed%7E"},
             {"100% & more", "100%25+%26+more"},
             {"a+b=c", "a%2Bb%3Dc"},
             {"one\ntwo", "one%0D%0Atwo"},
             {"one\r\ntwo", "one%0D%0D%0Atwo"},
             {"\t", "%09"},
             {"", ""},
         }) {
        EXPECT_EQ(app::urlEncode(c.text).text(), c.encoded) << c.text;
    }
}

TEST(UrlEncode, OnlyOneTrailingSpaceIsDropped) {
    struct Case {
        std::string text;
        std::string without;
    };
    // A typed plus is already %2B by then, so a final "+" can stem only from a space.
    for (const auto& c : std::vector<Case>{
             {"apple ", "apple"},
             {"apple  ", "apple+"},
             {"apple", "apple"},
             {" ", ""},
             {"", ""},
             {"a+", "a%2B"}, // a typed plus is no space
         }) {
        EXPECT_EQ(app::urlEncode(c.text).withoutTrailingPlus().text(), c.without) << '"' << c.text << '"';
    }
}

TEST(EncodeQueryValue, KeepsWhatAQueryCarriesAsItIsAndEncodesTheRest) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // Escaping &, = and # keeps a value from starting another parameter or a fragment.
    for (const auto& c : std::vector<Case>{
             {"cn_113_7(1.8)", "cn_113_7(1.8)"},
             {"a-b_c.d~!*'", "a-b_c.d~!*'"},
             {"a b", "a%20b"},
             {"a+b", "a%2Bb"},
             {"x&entry.2=y#top", "x%26entry.2%3Dy%23top"},
             {"100%", "100%25"},
             {"../a/b?c", "..%2Fa%2Fb%3Fc"},
             {"題", "%E9%A1%8C"},
             {"one\ntwo", "one%0Atwo"},
             {"", ""},
         }) {
        EXPECT_EQ(app::encodeQueryValue(c.text).text(), c.encoded) << c.text;
    }
}

} // namespace
