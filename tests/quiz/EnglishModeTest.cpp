/*
 * Plays quizzes from an English bank, where passages, questions and model answers are drawn as
 * separate words that can be tapped. The tests check where the words lie and how they are
 * coloured, then tap them and compare the address the in-app browser received. State and addresses
 * are set in the rig's constructor, before a quiz starts. The same taps are also tried where they
 * must open nothing: while scrolling, while answering, and outside English mode.
 */
#include "QuizRig.h"
#include "lib/WebViewRig.h"

#include <gtest/gtest.h>

namespace {

using quiz::QuizRig;

// An English bank with the look-up services at test addresses; the question font is 16.5, so words
// are set at 13.2.
struct EnglishRig : QuizRig {
    EnglishRig() {
        state.select0 = "英文";
        state.select1 = "文意選填";
        config.addresses = testAddresses();
    }
    // A miss is recorded as a failure and answered with a blank object, so the test runs on
    // without reading an empty optional. Word labels end in a space because each word is drawn
    // with the blank that follows it.
    testhost::FoundObject word(std::string_view label) const {
        auto found = driver.topmostVisibleText(label);
        EXPECT_TRUE(found) << label;
        return found.value_or(testhost::FoundObject{});
    }
    // x is the centre of an object: a word 40 wide at x 28 starts at 28 - 20 = 8.
    double left(std::string_view label) const {
        auto found = word(label);
        return found.x - found.width / 2;
    }
    // The handle can stay set after the browser was closed, so being set is not enough.
    bool browserOpen() const { return context.viewState.webGroup && !context.viewState.webGroup.isRemoved(); }
    std::string page() const { return context.viewState.webView.url(); }
};

TEST(EnglishMode, PassageAndQuestionAreWordsWithTheBlankNumberRed) {
    EnglishRig rig;
    auto list =
        records({R"({"N":"e1","QQ":"Night markets are busy.","Q":"(21)為","A":"a","B":"b","R":"A"})"});
    rig.startQuiz(list);
    EXPECT_DOUBLE_EQ(rig.left("Night "), 8);
    EXPECT_DOUBLE_EQ(rig.left("Q: "), 10);
    EXPECT_EQ(rig.word("(21) ").fill, (engine::Color{1, 0.15, 0.15, 1})) << "the marker is not drawn";
    EXPECT_FALSE(rig.shows("(21)* "));
    EXPECT_EQ(rig.word("為 ").fill, engine::Color::grey(0.12));
    EXPECT_DOUBLE_EQ(rig.word("Q: ").y - rig.word("Night ").y, 18 + 25) << "below the passage's last line";
    EXPECT_DOUBLE_EQ(rig.word("Night ").object.state().fontSize, 16.5 * 0.8);
    // The quiz changes the caller's own record: a star after the number marks it for red, and
    // drawing leaves the star out.
    EXPECT_EQ(list[0]->Q, "(21)* 為");
}

TEST(EnglishMode, ATapOnAWordLooksItUpAndADragFromOneScrolls) {
    std::string passage = "Night markets";
    // Makes the passage taller than the screen, so that the drag below has something to scroll.
    for (int i = 0; i < 150; ++i) {
        passage += " are busy";
    }
    auto question = record(R"({"N":"e1","Q":"(21)為","A":"a","B":"b","R":"A"})");
    question->QQ = passage;
    {
        // The braces end the first rig and its open browser; the drag is tried in a new one.
        EnglishRig rig;
        rig.startQuiz({question});
        ASSERT_TRUE(rig.driver.tap("markets "));
        rig.driver.runUntilIdle();
        ASSERT_TRUE(rig.browserOpen());
        EXPECT_EQ(rig.page(), at(kCambridge, "markets"));
    }
    EnglishRig rig;
    rig.startQuiz({question});
    // A word halfway down the screen, dragged up.
    testhost::FoundObject from;
    for (const auto& busy : rig.driver.findText("busy ")) {
        // Low enough on the screen to leave room for dragging 150 upwards. If no word qualifies,
        // `from` stays empty and the assertion below stops the test.
        if (busy.y > 250) {
            from = busy;
            break;
        }
    }
    ASSERT_TRUE(from.object);
    rig.driver.drag(from.x, from.y, from.x, from.y - 150, 400);
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.browserOpen());
    // Asks for more than 100 of the 150 dragged, since the scroll need not follow the finger
    // exactly.
    EXPECT_LT(rig.driver.describe(from.object).y, from.y - 100) << "the question scrolled up";
}

// The same option text has two uses: before the answer a tap chooses it, afterwards a tap looks it
// up. The looked-up option is never the one chosen, and it is right in the "AB" case and wrong in
// the "A" case, so neither matters.
TEST(EnglishMode, AnAnsweredOptionLooksItsTextUp) {
    struct Case {
        const char* what;
        const char* select1;
        const char* answer;
        std::string_view looksUp; // empty: nothing opens
    };
    const std::vector<Case> cases = {
        {"single answer", "文意選填", "A", "inherited"},
        {"multiple answer", "文意選填", "AB", "inherited"},
        {"outside English mode", "單選題", "A", ""},
    };
    for (const auto& c : cases) {
        EnglishRig rig;
        // The std::string makes this a comparison of characters; two plain literals would compare
        // addresses.
        rig.state.select0 = c.select1 == std::string("單選題") ? "國文" : "英文";
        rig.state.select1 = c.select1;
        auto question = record(R"({"N":"e1","Q":"Pick.","A":"convenient","B":"inherited"})");
        question->R = c.answer;
        rig.startQuiz({question});
        ASSERT_TRUE(rig.driver.tap("convenient")) << c.what;
        // More than one letter in R makes a multiple answer, which is judged only after it is
        // submitted.
        if (std::string_view(c.answer).size() > 1) {
            ASSERT_TRUE(rig.driver.tap("送出")) << c.what;
        }
        rig.driver.runUntilIdle();
        EXPECT_FALSE(rig.browserOpen()) << c.what << ": the first tap answers";

        ASSERT_TRUE(rig.driver.tap("inherited")) << c.what;
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.browserOpen(), !c.looksUp.empty()) << c.what;
        if (!c.looksUp.empty()) {
            EXPECT_EQ(rig.page(), at(kCambridge, c.looksUp)) << c.what;
        }
    }
}

// The star in front of "100" colours that word and is not drawn, so the word is found as "100 ".
TEST(EnglishMode, TheModelAnswerIsWordsWithTheSelfGradeRowBelow) {
    EnglishRig rig;
    rig.startQuiz(records({R"({"N":"w1","Q":"Translate.","RR":"Water boils at *100 degrees."})"}));
    ASSERT_TRUE(rig.driver.tap("顯示答案"));
    EXPECT_DOUBLE_EQ(rig.left("Water "), 8);
    EXPECT_EQ(rig.word("100 ").fill, (engine::Color{1, 0.15, 0.15, 1}));
    EXPECT_DOUBLE_EQ(rig.word("記得").y - rig.word("degrees. ").y, 40);

    ASSERT_TRUE(rig.driver.tap("boils "));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.page(), at(kCambridge, "boils"));
}

} // namespace
