/*
 * Follows an explanation through the quiz scene: its button appears once the question is answered
 * or if it asks nothing, a tap draws picture, text and watermark below, and later draws of the
 * same visit open it again by themselves. Tests go to the next question and back to force such a
 * draw, then count objects to catch a second copy. Videos take another path, through a confirm to
 * an outside page, and leave the question unchanged. Platform, theme, edition and pictures are set
 * before the quiz starts, as the scene is built from them.
 */
#include "app/StoredKeys.h"
#include "quiz/QuizRig.h"

#include <gtest/gtest.h>

namespace {

using quiz::QuizRig;
using testhost::FoundObject;

constexpr const char* kLogo = "dataImage/logo.png";
// The second line names the source that the video tests put into the edition record.
constexpr const char* kVideoQuestion = "是否要開啟youtube連結?\n來源：均一教育平台";

// A paper of two questions with options A and B and answer A; the first explained by `link`.
app::QuestionList explainedPaper(std::optional<std::string> link, const char* id = "cn_105_1") {
    auto list = records({R"({"N":"","Q":"第一題","A":"甲","B":"乙","R":"A"})",
                         R"({"N":"cn_105_2","Q":"第二題","A":"丙","B":"丁","R":"A"})"});
    list[0]->N = id;
    list[0]->Link = std::move(link);
    return list;
}

// Resumes a quiz whose first question shows its options in this order.
void resumeWithOrder(QuizRig& rig, const app::QuestionList& list, const char* order) {
    rig.tables.writeTableFile(app::toJson(list), app::keys::kContinueQuizArrayFile);
    rig.tables.writeTableFile(engine::Json::parse(order), app::keys::kContinueQuizSequenceFile);
    rig.startQuiz(list, true);
}

// Empty also when the button exists but is hidden; a search by text still finds it then.
std::optional<FoundObject> detailButton(const QuizRig& rig) {
    return rig.driver.topmostVisibleText("解析");
}

// The rig lists hidden images too, so tests about what the user sees filter them here.
std::vector<FoundObject> visibleImages(QuizRig& rig, std::string_view file) {
    std::vector<FoundObject> shown;
    for (auto& image : rig.images(file)) {
        if (image.visible) {
            shown.push_back(image);
        }
    }
    return shown;
}

// Leaves the question and returns, so that it is drawn anew. A failed assertion ends only this
// helper, and the calling test runs on.
void nextAndBack(QuizRig& rig) {
    ASSERT_TRUE(rig.driver.tap("下一題"));
    ASSERT_TRUE(rig.driver.tap("上一題"));
}

TEST(ExplanationScene, OfferedAfterTheAnswerAndDrawnInTheShownLetters) {
    QuizRig rig;
    resumeWithOrder(rig, explainedPaper("(A)對\n(B)錯"), "[[2,1],[1,2]]");
    EXPECT_FALSE(detailButton(rig)) << "not before the answer";

    // Options are tapped by their text, so this chooses stored A although it stands second, under
    // the letter (B).
    ASSERT_TRUE(rig.driver.tap("甲"));
    auto button = detailButton(rig);
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->x, 160);
    EXPECT_DOUBLE_EQ(button->alpha, 0.6);

    ASSERT_TRUE(rig.driver.tap("解析"));
    // Stored A is shown as (B): the explanation says so, line by line in letter order.
    auto text = rig.driver.topmostVisibleText("(A)錯\n(B)對\n");
    ASSERT_TRUE(text);
    EXPECT_GT(text->y, button->y);
    EXPECT_FALSE(detailButton(rig)) << "the button goes once the explanation is open";
    auto logo = visibleImages(rig, kLogo);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_DOUBLE_EQ(logo[0].alpha, 0.65);
    EXPECT_GT(logo[0].y, text->y);
    EXPECT_EQ(rig.state.quizArray[0]->Link, "(A)對\n(B)錯") << "the record keeps its text";

    // Open again at every later draw of this visit, without a tap, once.
    nextAndBack(rig);
    // This search includes hidden objects, so one hit proves that the second draw did not leave a
    // copy behind.
    EXPECT_EQ(rig.driver.findText("(A)錯\n(B)對\n").size(), 1u);
    EXPECT_FALSE(detailButton(rig));
    EXPECT_EQ(visibleImages(rig, kLogo).size(), 1u);
}

TEST(ExplanationScene, AResumedQuizOpensWithEveryExplanationClosed) {
    QuizRig rig;
    auto list = explainedPaper("說明");
    resumeWithOrder(rig, list, "[[1,2],[1,2]]");
    ASSERT_TRUE(rig.driver.tap("甲"));
    ASSERT_TRUE(rig.driver.tap("解析"));
    ASSERT_TRUE(rig.shows("說明"));

    // Enters the scene again with the same state. The answer is kept, while the note of which
    // explanations were open is not.
    rig.enter(); // left and continued
    EXPECT_FALSE(rig.shows("說明"));
    EXPECT_TRUE(detailButton(rig)) << "answered, so offered again";
}

TEST(ExplanationScene, NoLogoAndThePapersWithoutWatermark) {
    struct Case {
        const char* id;
        const char* link;
        const char* shown;
        double logoAlpha;
    };
    const Case cases[] = {
        {"cn_105_1", "說明noLogo", "說明", 0},
        {"cn_113_7", "說明", "說明", 0},
        {"cn_105_1", "說明", "說明", 0.65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.link);
        QuizRig rig;
        rig.startQuiz(explainedPaper(c.link, c.id));
        ASSERT_TRUE(rig.driver.tap("甲"));
        ASSERT_TRUE(rig.driver.tap("解析"));
        EXPECT_TRUE(rig.shows(c.shown));
        // Compares characters, not addresses. Where link and shown text are equal there is no mark
        // to look for, and the search would find the text itself.
        if (std::string_view(c.link) != c.shown) {
            EXPECT_TRUE(rig.driver.findText(c.link).empty()) << "the mark is not shown";
        }
        // The first pass looks at the explanation opened by the tap, the second at the one
        // reopened by the redraw. A logo without watermark is still in the scene at alpha 0, which
        // is why all images are asked for and not only the visible ones.
        for (int opening = 0; opening < 2; ++opening) {
            auto logo = rig.images(kLogo);
            ASSERT_EQ(logo.size(), 1u);
            EXPECT_DOUBLE_EQ(logo[0].alpha, c.logoAlpha);
            nextAndBack(rig);
        }
    }
}

TEST(ExplanationScene, TheDarkThemeShowsTheWatermarkFully) {
    QuizRig rig;
    // A nearly black background, where the usual alpha of 0.65 gives way to 1.
    rig.state.mainBgColor = 0.05;
    rig.startQuiz(explainedPaper("說明"));
    ASSERT_TRUE(rig.driver.tap("甲"));
    ASSERT_TRUE(rig.driver.tap("解析"));
    auto logo = visibleImages(rig, kLogo);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_DOUBLE_EQ(logo[0].alpha, 1);
}

TEST(ExplanationScene, NoshowHidesTheButtonEvenWhenAnswered) {
    QuizRig rig;
    rig.startQuiz(explainedPaper("noshow"));
    ASSERT_TRUE(rig.driver.tap("甲"));
    EXPECT_FALSE(detailButton(rig));
    // The button is in the scene but hidden. Tapping its place shows that it does not react
    // either.
    auto hidden = rig.driver.findText("解析");
    ASSERT_EQ(hidden.size(), 1u);
    rig.driver.tapAt(hidden[0].x, hidden[0].y);
    EXPECT_FALSE(rig.shows("noshow"));
    EXPECT_TRUE(rig.images(kLogo).empty());
}

TEST(ExplanationScene, OnlyTheCapitalPngOffersAPictureButAnyExtensionIsDrawn) {
    struct Case {
        const char* picture;
        std::optional<std::string> link;
        bool offered;
    };
    const Case cases[] = {
        {"dataImage/cn_105_1_DDD.PNG", std::nullopt, true},
        {"dataImage/cn_105_1_DDD.jpg", std::nullopt, false},
        {"dataImage/cn_105_1_DDD.jpg", "見圖", true},
        {"dataImage/cn_105_1_DDD.png", "見圖", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        QuizRig rig;
        // The picture is registered before the start, since the offer depends on finding it. It is
        // 360 wide and drawn 200 wide, so its centre lies at 10 + 100 = 110.
        rig.engine.host.setImage(c.picture, 360, 180);
        rig.startQuiz(explainedPaper(c.link));
        ASSERT_TRUE(rig.driver.tap("甲"));
        // Has to stop the test on a mismatch, because the button is read below without another
        // check.
        ASSERT_EQ(detailButton(rig).has_value(), c.offered);
        if (!c.offered) {
            continue;
        }
        // Copied before the tap: once the explanation is open, the button can no longer be found.
        const auto button = *detailButton(rig);
        ASSERT_TRUE(rig.driver.tap("解析"));
        auto picture = visibleImages(rig, c.picture);
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_DOUBLE_EQ(picture[0].width, 200);
        EXPECT_DOUBLE_EQ(picture[0].x, 110) << "left-aligned at x 10";
        EXPECT_GT(picture[0].y - picture[0].height / 2, button.y) << "drawn below the button's row";
        auto logo = rig.images(kLogo); // may lie below the view's edge
        ASSERT_EQ(logo.size(), 1u);
        EXPECT_GT(logo[0].y, picture[0].y + picture[0].height / 2);
        if (c.link) {
            auto text = rig.driver.topmostVisibleText(*c.link);
            ASSERT_TRUE(text);
            EXPECT_GT(text->y, picture[0].y) << "the text follows the picture";
        }
    }
}

TEST(ExplanationScene, WithoutLogoPictureTheExplanationHasNoWatermark) {
    QuizRig rig;
    // The logo is optional: without its file the explanation still has to open, only without a
    // watermark.
    rig.engine.host.removeImage(kLogo);
    rig.startQuiz(explainedPaper("說明"));
    ASSERT_TRUE(rig.driver.tap("甲"));
    ASSERT_TRUE(rig.driver.tap("解析"));
    EXPECT_TRUE(rig.shows("說明"));
    EXPECT_TRUE(rig.images(kLogo).empty());
}

TEST(ExplanationScene, AVideoOpensOutsideOnlyAfterTheConfirm) {
    QuizRig rig;
    // This source is what lets the video open; with another one, in the next test, the same link
    // does nothing.
    rig.state.editionRecord.input_detailSource = "均一教育平台";
    rig.startQuiz(explainedPaper("https://www.youtube.com/watch?v=q1"));
    ASSERT_TRUE(rig.driver.tap("甲"));
    ASSERT_TRUE(rig.driver.tap("解析"));
    ASSERT_TRUE(rig.shows(kVideoQuestion));
    ASSERT_TRUE(rig.driver.tap("NO"));
    EXPECT_TRUE(rig.driver.openedUrls().empty());
    EXPECT_TRUE(detailButton(rig)) << "the button stays";

    ASSERT_TRUE(rig.driver.tap("解析"));
    ASSERT_TRUE(rig.driver.tap("YES"));
    // Compares the whole list, so the refused confirm before it must not have opened anything.
    EXPECT_EQ(rig.driver.openedUrls(), std::vector<std::string>{"https://www.youtube.com/watch?v=q1"});
    EXPECT_TRUE(rig.images(kLogo).empty()) << "nothing drawn into the question";

    // Unlike a text, a video is not reopened by a redraw: the button is offered again and no
    // confirm appears by itself.
    nextAndBack(rig);
    EXPECT_TRUE(detailButton(rig)) << "a video does not count as opened";
    EXPECT_FALSE(rig.shows(kVideoQuestion));
}

// The tap must be harmless: no confirm, no page opened, and the button stays where it was.
TEST(ExplanationScene, AVideoOfAnotherPlatformIsInert) {
    QuizRig rig;
    rig.state.editionRecord.input_detailSource = "別的平台";
    rig.startQuiz(explainedPaper("https://www.youtube.com/watch?v=q1"));
    ASSERT_TRUE(rig.driver.tap("甲"));
    ASSERT_TRUE(rig.driver.tap("解析"));
    EXPECT_FALSE(rig.shows(kVideoQuestion));
    EXPECT_TRUE(rig.driver.openedUrls().empty());
    EXPECT_TRUE(detailButton(rig));
}

TEST(ExplanationScene, ALinkThatIsNoWebAddressIsShownAsTextNeverOpened) {
    const char* links[] = {"javascript:alert('http')", "file:///data/http.txt",
                           "請看 https://youtu.be/q1 第二段", "intent://http#Intent;end"};
    for (const char* link : links) {
        SCOPED_TRACE(link);
        QuizRig rig;
        // Set to the source that allows videos, so that the form of the link is the only thing
        // that can keep the confirm away.
        rig.state.editionRecord.input_detailSource = "均一教育平台";
        rig.startQuiz(explainedPaper(link));
        ASSERT_TRUE(rig.driver.tap("甲"));
        ASSERT_TRUE(rig.driver.tap("解析"));
        EXPECT_FALSE(rig.shows(kVideoQuestion));
        EXPECT_FALSE(rig.driver.tap("YES"));
        EXPECT_TRUE(rig.driver.openedUrls().empty());
        EXPECT_TRUE(rig.shows(link));
    }
}

// With R empty and no model answer there is nothing to wait for, so the button is there from the
// start. The second question is needed only to leave the first and come back.
TEST(ExplanationScene, AQuestionThatAsksNothingOffersAtOnceAndOpensOnce) {
    QuizRig rig;
    // No answer letters: the options work as a multiple answer with "送出".
    auto list = records({R"({"N":"cn_105_1","Q":"想一想","A":"甲","B":"乙","R":"","Link":"說明"})",
                         R"({"N":"cn_105_2","Q":"第二題","A":"丙","B":"丁","R":"A"})"});
    rig.startQuiz(list);
    ASSERT_TRUE(detailButton(rig)) << "offered before any answer";
    ASSERT_TRUE(rig.driver.tap("解析"));
    auto opened = rig.driver.topmostVisibleText("說明");
    ASSERT_TRUE(opened);

    // Submitting asks for the button again: the explanation stays once, where it stood.
    ASSERT_TRUE(rig.driver.tap("甲"));
    // The answer is handled after the explanation is already open, a path on which it could be
    // drawn a second time or moved further down.
    ASSERT_TRUE(rig.driver.tap("送出"));
    EXPECT_FALSE(detailButton(rig));
    auto texts = rig.driver.findText("說明");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].y, opened->y);
    EXPECT_EQ(rig.images(kLogo).size(), 1u);

    nextAndBack(rig);
    EXPECT_EQ(rig.driver.findText("說明").size(), 1u);
    EXPECT_FALSE(detailButton(rig));
}

TEST(ExplanationScene, DesktopShowsTheIdInTheButtonsPlaceAndTheSourceQuestion) {
    QuizRig rig;
    // Both values have to be set before the start, as the label is made of the question's id and
    // the version: "cn_105_1" and "v2" give "cn_105_1 (v2)".
    rig.engine.host.setPlatform("Win");
    rig.state.cccVersion = "v2";
    auto list = explainedPaper("說明");
    list[0]->From = "cn_104_9";
    rig.startQuiz(list);
    ASSERT_TRUE(rig.shows("cn_105_1 (v2)"));

    ASSERT_TRUE(rig.driver.tap("甲"));
    EXPECT_FALSE(rig.shows("cn_105_1 (v2)")) << "the button takes its place";
    // Opening removes the button, and the label takes back its place.
    ASSERT_TRUE(rig.driver.tap("解析"));
    auto label = rig.driver.topmostVisibleText("cn_105_1 (v2)");
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->alpha, 0.5);
    auto from = rig.driver.topmostVisibleText("cn_104_9");
    ASSERT_TRUE(from);
    EXPECT_DOUBLE_EQ(from->alpha, 0.3);
    EXPECT_GT(from->y, rig.driver.topmostVisibleText("說明")->y);
}

// The same record as on the desktop, but on the rig's default platform neither the source question
// nor the id may show.
TEST(ExplanationScene, PhonesDoNotShowTheSourceQuestion) {
    QuizRig rig;
    auto list = explainedPaper("說明");
    list[0]->From = "cn_104_9";
    rig.startQuiz(list);
    ASSERT_TRUE(rig.driver.tap("甲"));
    ASSERT_TRUE(rig.driver.tap("解析"));
    EXPECT_FALSE(rig.shows("cn_104_9"));
    EXPECT_FALSE(rig.shows("cn_105_1"));
}

// The shipped explanation pictures: one is a whole explanation, one stands above the text.
TEST(ExplanationScene, ShippedPictures) {
    struct Case {
        const char* json;
        const char* picture;
    };
    // No picture is registered, so these come from the shipped files. The first record has no Link
    // and is offered for its .PNG alone; the second has a .png, which offers nothing by itself,
    // and needs its text.
    const Case cases[] = {
        {R"({"N":"math_110_6","Q":"數列","A":"甲","B":"乙","R":"A"})", "dataImage/math_110_6_DDD.PNG"},
        {R"({"N":"mathA_113_3","Q":"距離","A":"甲","B":"乙","R":"A","Link":"距離為 1。"})",
         "dataImage/mathA_113_3_DDD.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        QuizRig rig;
        rig.startQuiz(records({c.json}));
        ASSERT_TRUE(rig.driver.tap("甲"));
        ASSERT_TRUE(rig.driver.tap("解析"));
        auto picture = rig.images(c.picture);
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_DOUBLE_EQ(picture[0].width, 240);
    }
}

} // namespace

// A question with a model answer does not count as asking nothing, although its R is empty. After
// the self-grade it is answered, so a redraw shows model answer and explanation together. Without
// a grade the redraw hides both, and the explanation returns only after the model answer is asked
// for again. Both ways have to end at the same height with one copy.
TEST(ExplanationScene, AWrittenAnswersExplanationReopensBelowItsModelAnswer) {
    for (bool graded : {true, false}) {
        SCOPED_TRACE(graded ? "self-graded" : "not graded");
        QuizRig rig;
        rig.startQuiz(records({R"({"N":"cn_105_1","Q":"寫出理由","R":"","RR":"模範答案","Link":"說明"})",
                               R"({"N":"cn_105_2","Q":"第二題","A":"丙","B":"丁","R":"A"})"}));
        EXPECT_FALSE(detailButton(rig));
        ASSERT_TRUE(rig.driver.tap("顯示答案"));
        ASSERT_TRUE(rig.driver.tap("解析"));
        const auto first = rig.driver.topmostVisibleText("說明");
        ASSERT_TRUE(first);
        if (graded) {
            ASSERT_TRUE(rig.driver.tap("記得"));
        }

        nextAndBack(rig);
        if (!graded) {
            EXPECT_TRUE(rig.driver.findText("說明").empty()) << "waits for the model answer";
            ASSERT_TRUE(rig.driver.tap("顯示答案"));
        }
        auto texts = rig.driver.findText("說明");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_DOUBLE_EQ(texts[0].y, first->y) << "where it stood at its first opening";
        EXPECT_GT(texts[0].y, rig.driver.topmostVisibleText("模範答案")->y);
        EXPECT_FALSE(detailButton(rig));
        EXPECT_EQ(rig.images(kLogo).size(), 1u);
    }
}

TEST(ExplanationScene, ALongModelAnswersExplanationOpensBelowTheSelfGradeRow) {
    quiz::ShippedQuizRig rig;
    ASSERT_TRUE(rig.openPaper("國文", "混合題或非選擇題", "113 年考古題"));
    ASSERT_TRUE(rig.driver.tap("下一題"));
    ASSERT_TRUE(rig.driver.tap("下一題"));
    ASSERT_TRUE(rig.driver.topmostVisibleText("3/3"));
    ASSERT_TRUE(rig.driver.tap("顯示答案"));
    // Brings the self-grade row, pushed down by the long model answer, to where it can be tapped.
    rig.scrollUp(250);
    ASSERT_TRUE(rig.driver.tap("不記得"));
    ASSERT_TRUE(rig.driver.tap("解析"));

    const char* kExplanation = "參考答案見上方。";
    auto top = [](const FoundObject& found) { return found.y - found.height / 2; };
    auto explanation = rig.driver.findText(kExplanation);
    ASSERT_EQ(explanation.size(), 1u);
    // A copy, because `explanation` is filled again after the redraw.
    const FoundObject opened = explanation[0];
    // The model answer as shown, not its invisible copy that keeps room below.
    auto shownAnswer = [&rig, modelAnswer = *rig.state.quizArray[2]->RR] {
        for (const auto& found : rig.driver.findText(modelAnswer)) {
            if (found.alpha > 0) {
                return found;
            }
        }
        return FoundObject{};
    };
    const auto answer = shownAnswer();
    // Guards the case itself: the explanation is one line high, so a model answer over 2.5 times
    // that runs to at least three lines. A shorter one would not test the long layout.
    ASSERT_GT(answer.height, 2.5 * opened.height) << "the model answer runs to three lines";
    for (const char* grade : {"記得", "不記得"}) {
        const auto label = rig.driver.findText(grade).at(0);
        EXPECT_GT(top(opened), label.y + 15) << "below the whole " << grade << " button";
    }

    // Opened again at the next draw: the same place under the model answer.
    ASSERT_TRUE(rig.driver.tap("上一題"));
    ASSERT_TRUE(rig.driver.tap("下一題"));
    explanation = rig.driver.findText(kExplanation);
    ASSERT_EQ(explanation.size(), 1u);
    // The view was scrolled by hand before the first measurement, so the distance from the model
    // answer is compared and not the position on the screen.
    EXPECT_DOUBLE_EQ(explanation[0].y - shownAnswer().y, opened.y - answer.y);
}
