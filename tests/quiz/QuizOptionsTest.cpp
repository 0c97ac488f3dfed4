/*
 * Plays small questions written as JSON through the quiz scene and checks how option rows are
 * ordered, answered and spaced. Taps go through the rig's driver, and results are read back from
 * the order and reply files or from the heights of the drawn texts. Both files number options from
 * 1 for A, whatever slot letter the option is shown under.
 */
#include "QuizRig.h"

#include <gtest/gtest.h>

namespace {

using quiz::QuizRig;

// Both labels must be drawn, as the first match of each is read directly.
double rowHeightAt(QuizRig& rig, const char* firstLabel, const char* secondLabel) {
    return rig.driver.findText(secondLabel)[0].y - rig.driver.findText(firstLabel)[0].y;
}

TEST(QuizOptions, ARowTappedByItsSlotRepliesItsStoredIndex) {
    QuizRig rig;
    rig.keys.writeKey(app::keys::kSettingRandomAnswer, 0);
    rig.startQuiz(records({R"({"N":"o1","Q":"?","A":"a1","B":"b1","C":"c1","D":"都以上皆是","R":"A"})"}));
    auto order = rig.file(app::keys::kContinueQuizSequenceFile)[0];
    EXPECT_EQ(order[3], 4) << "the option naming 以上 stays last";
    EXPECT_TRUE(std::abs(rig.driver.findText("(D)")[0].y - rig.driver.findText("都以上皆是")[0].y) < 1);
    ASSERT_TRUE(rig.driver.tap("(B)"));
    // If the shuffled order were [3,1,2,4], slot (B) would hold option 1 and the file would read
    // [1].
    EXPECT_EQ(rig.file(app::keys::kRepliedOptionsFile), engine::Json::parse("[" + order[1].dump() + "]"));
    rig.driver.tap("(C)");
    EXPECT_EQ(rig.file(app::keys::kRepliedOptionsFile), engine::Json::parse("[" + order[1].dump() + "]"))
        << "a reply holds";
}

TEST(QuizOptions, MultipleAnswersAreSentInAscendingOrder) {
    QuizRig rig;
    rig.startQuiz(records({R"({"N":"m1","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"AC"})"}));
    EXPECT_TRUE(rig.shows("(多選題)\n\n?"));
    rig.driver.tap("(B)");
    ASSERT_TRUE(rig.shows("送出"));
    rig.driver.tap("(B)");
    EXPECT_FALSE(rig.shows("送出")) << "nothing selected";
    rig.driver.tap("(C)");
    rig.driver.tap("(A)");
    ASSERT_TRUE(rig.driver.tap("送出"));
    // C was tapped before A, yet the numbers are stored sorted, inside an outer array indexed by
    // question.
    EXPECT_EQ(rig.file(app::keys::kRepliedOptionsFile).dump(), "[[1,3]]");
    EXPECT_FALSE(rig.shows("送出"));
}

TEST(QuizOptions, RowHeightsFractionsAndPictures) {
    QuizRig rig;
    rig.engine.host.setImage("dataImage/f1_B.png", 175, 87.5);
    rig.startQuiz(records({
        R"({"N":"two","Q":"?","A":"a","B":"b","R":"A"})",
        R"({"N":"f1","Q":"?","A":"^fr1&&/6","B":"b","C":"c","R":"A"})",
    }));
    EXPECT_NEAR(rowHeightAt(rig, "(A)", "(B)"), 49.2, 1e-9);

    rig.driver.tap("下一題");
    EXPECT_TRUE(rig.shows("1"));
    EXPECT_TRUE(rig.shows("6"));
    EXPECT_FALSE(rig.shows("^fr1&&/6"));
    auto numerator = rig.driver.findText("1")[0];
    auto denominator = rig.driver.findText("6")[0];
    EXPECT_LT(numerator.y, denominator.y);
    // Labels sit on their texts: half the fraction row and half the next.
    EXPECT_NEAR(rowHeightAt(rig, "(A)", "(B)"), (41 * 16.5 / 16 + 16 + 41) / 2, 1e-9);
    auto picture = rig.images("dataImage/f1_B.png");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_NEAR(picture[0].width, 100, 1e-9);
    // Below the text of its option, which grows by the picture.
    EXPECT_NEAR(rowHeightAt(rig, "(B)", "(C)"), 41 + 50 + 10, 1e-9);
}

} // namespace
