/*
 * Checks the addresses built for reporting a question and for searching its text, and the choices
 * of where a search opens and which buttons appear. The address builders join a base, fixed
 * parameters and encoded text, so the tests compare whole strings. The choices depend on their
 * arguments alone.
 */
#include "app/quiz/QuestionLinks.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kForm = "https://forms.test/viewform?usp=pp_url&entry.1=";

// The value is the id, then "_" and the exam type if there is one, then the version in brackets:
// cn_113_7 with type 2 gives cn_113_7_2(1.8). An empty id still leaves the version.
TEST(QuestionLinks, TheReportNamesTheQuestionAndTheDataVersion) {
    struct Case {
        std::string N;
        std::string version;
        std::optional<int> examType;
        std::string address;
    };
    for (const auto& c : std::vector<Case>{
             {"cn_113_7", "1.8", {}, "cn_113_7(1.8)"},
             {"cn_113_7", "1.8", 2, "cn_113_7_2(1.8)"},
             {"12", "1.0", {}, "12(1.0)"},
             {"", "1.8", {}, "(1.8)"},
             // Nothing in the id reaches the address as a query of its own.
             {"q&entry.2=x", "1.8", {}, "q%26entry.2%3Dx(1.8)"},
             {"q#top", "1.8", {}, "q%23top(1.8)"},
             {"國文 1", "1.8", {}, "%E5%9C%8B%E6%96%87%201(1.8)"},
         }) {
        EXPECT_EQ(app::reportAddress(kForm, c.N, c.version, c.examType), kForm + c.address) << c.N;
    }
    EXPECT_EQ(app::reportTag("q&1", "1.8"), "q&1(1.8)") << "the tag itself is the field's value as typed";
}

// A blank becomes "+", so a real plus must become %2B or it would be read back as a blank.
TEST(QuestionLinks, SearchesSendTheQuestionTextEncoded) {
    EXPECT_EQ(app::webSearchAddress("https://search.test", "3 + 4 = ?"),
              "https://search.test/search?q=3+%2B+4+%3D+%3F");
    EXPECT_EQ(app::webSearchAddress("https://search.test", "題目"),
              "https://search.test/search?q=%E9%A1%8C%E7%9B%AE");
    // With "&" and "=" encoded, the typed "type=x" stays inside q and the fixed type=item remains
    // a parameter of its own.
    EXPECT_EQ(app::examSearchAddress("https://exams.test", "a&type=x"),
              "https://exams.test/search.php?q=a%26type%3Dx&type=item");
}

// The first flag wins whatever the second says; the second chooses between browser and search
// view.
TEST(QuestionLinks, WhereTheSearchGoes) {
    EXPECT_EQ(app::searchPlace(true, false), app::SearchPlace::examSite);
    EXPECT_EQ(app::searchPlace(true, true), app::SearchPlace::examSite);
    EXPECT_EQ(app::searchPlace(false, true), app::SearchPlace::browser);
    EXPECT_EQ(app::searchPlace(false, false), app::SearchPlace::searchView);
}

TEST(QuestionLinks, WhichButtonsAreOffered) {
    EXPECT_TRUE(app::offersReport("國文", false));
    EXPECT_FALSE(app::offersReport("自訂題庫", false));
    EXPECT_FALSE(app::offersReport("國文", true)) << "the desktop has its editor there";

    EXPECT_TRUE(app::offersSearch(std::string("題目"), true));
    EXPECT_FALSE(app::offersSearch(std::string(""), true));
    EXPECT_FALSE(app::offersSearch(std::nullopt, true));
    EXPECT_FALSE(app::offersSearch(std::string("題目"), false));
}

} // namespace
