/*
 * Runs whole quiz screens in a test rig and checks what is drawn and where. Pictures and
 * selections are set first, startQuiz then draws the first question, and the driver taps buttons
 * or pictures as a user would. The quiz works on the same record objects the test holds, so
 * rewritten text can be read back from the list.
 */
#include "QuizRig.h"

#include <gtest/gtest.h>

namespace {

using quiz::QuizRig;

TEST(QuizContent, PassageAboveAPictureAboveTheQuestion) {
    QuizRig rig;
    rig.engine.host.setImage("dataImage/p1_Q.png", 600, 300);
    rig.engine.host.setImage("dataImage/p1.jpg", 180, 90);
    rig.startQuiz(records({R"({"N":"p1","QQ":"閱讀下文","Q":"何者正確？","A":"甲","B":"乙","R":"AB"})"}));
    auto passage = rig.driver.topmostVisibleText("閱讀下文");
    auto text = rig.driver.topmostVisibleText("(多選題)\n\n何者正確？");
    auto above = rig.images("dataImage/p1_Q.png");
    auto below = rig.images("dataImage/p1.jpg");
    ASSERT_TRUE(passage && text);
    ASSERT_EQ(above.size(), 1u);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_NEAR(above[0].width, 299.88, 1e-6);
    EXPECT_NEAR(above[0].height, 149.94, 1e-6);
    EXPECT_NEAR(below[0].width, 100, 1e-6);
    EXPECT_LT(passage->y, above[0].y);
    // Positions are centres, so half the heights are added and subtracted to compare the picture's
    // lower edge with the text's upper edge.
    EXPECT_LT(above[0].y + above[0].height / 2, text->y - text->height / 2);
    EXPECT_LT(text->y, below[0].y);
    ASSERT_EQ(rig.driver.findText("(A)").size(), 1u);
    EXPECT_LT(below[0].y, rig.driver.findText("(A)")[0].y) << "the options start below, out of view";

    // A tap opens the picture in the overlay; "返 回" closes it.
    rig.driver.tapAt(above[0].x, above[0].y);
    ASSERT_EQ(rig.driver.webViews().size(), 1u);
    ASSERT_TRUE(rig.context.viewState.formGroup);
    ASSERT_TRUE(rig.driver.tap("返 回"));
    EXPECT_FALSE(rig.context.viewState.formGroup);
    EXPECT_TRUE(rig.driver.webViews().empty());
}

TEST(QuizContent, AliasedPictureAndEnglishRewrites) {
    QuizRig rig;
    // Subject and bank are set before the quiz starts because the English rewrites depend on them.
    rig.state.select0 = "英文";
    rig.state.select1 = "綜合測驗(克漏字)";
    rig.engine.host.setImage("dataImage/science_113_12_Q.PNG", 180, 90);
    auto list = records({R"({"N":"science_113_13","QQ":"","Q":"3","A":"a","B":"b","R":"A"})",
                         R"({"N":"e2","QQ":"A passage.","Q":"Pick ____ one.","A":"a","B":"b","R":"A"})"});
    rig.startQuiz(list);
    EXPECT_EQ(rig.images("dataImage/science_113_12_Q.PNG").size(), 1u);
    EXPECT_EQ(list[0]->Q, "(3)* 為");
    rig.driver.tap("下一題");
    // The stored blank shrinks from four underscores to one, while the screen draws it as five.
    EXPECT_EQ(list[1]->Q, "Pick _ one.");
    EXPECT_TRUE(rig.shows("Q: ") && rig.shows("_____ ")) << "the question as words, its blank drawn long";
    EXPECT_TRUE(rig.shows("passage. "));
    rig.driver.tap("上一題");
    // Going back draws the first question a second time from text already marked, which must not
    // gain another star.
    EXPECT_EQ(list[0]->Q, "(3)* 為") << "drawing again changes nothing";
}

} // namespace
