/*
 * Takes pictures of the bank editor, its dialogs and the bulk editor in the light and the dark
 * theme. Each test sets the theme, writes a bank with openBank and then taps its way from one view
 * to the next. Before a picture is kept, a text of the expected view must be visible, so a failed
 * step stops the test there.
 */
#include "app/startup/view/registerScenes.h"
#include "app/view/Theme.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// Nothing in this edition leads to the bank editor yet, so the tests open a bank themselves: the
// listed bank `title` holding `records`.
void openBank(QtAppStage& stage, std::string_view title, const engine::Json& records) {
    // The scenes must be registered and both tables written before gotoScene, because the editor
    // loads the bank as it opens. The same id links the three parts: a number in the list, and
    // text in the file name and in addQuestionPath.
    app::registerScenes(stage.context);
    stage.tables.writeTableFile(engine::Json::array({{{"title", title}, {"id", 1709855970}}}),
                                "myQuizList.json");
    stage.tables.writeTableFile(records, "myQuiz_1709855970.json");
    stage.state.addQuestionPath = "1709855970";
    stage.stage.runtime.scenes().gotoScene("addQuestion");
    stage.driver.runUntilIdle();
}

TEST(AddQuestionShot, AQuestionItsQuickEditAndTheBulkEditor) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    openBank(stage, "我的英文單字",
             engine::Json::array({{{"N", "1709855970_1"},
                                   {"Q", "下列何者為質數？"},
                                   {"A", "9"},
                                   {"B", "15"},
                                   {"C", "17"},
                                   {"D", "21"},
                                   {"R", "C"}},
                                  {{"N", "1709855970_2"}}}));
    ASSERT_TRUE(stage.driver.topmostVisibleText("下列何者為質數？"));
    stage.shot("addQuestion-01-question");

    ASSERT_TRUE(stage.driver.tap("快速編輯"));
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("請輸入題目"));
    stage.shot("addQuestion-02-quick-edit");

    // The button inside the quick edit raises a confirm first, and YES leads on to the bulk editor
    // scene.
    ASSERT_TRUE(stage.driver.tap(stage.driver.findId("bulkEditor").at(0).object));
    ASSERT_TRUE(stage.driver.answerAlert("YES"));
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("大量編輯模式"));
    stage.shot("addQuestionFast-01-text");
    ASSERT_TRUE(stage.driver.tap("說明"));
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("複製範例試題"));
    stage.shot("addQuestionFast-02-help");
}

// The dark theme with a free-point question, then its answer picker and the title dialog.
TEST(AddQuestionShot, AFreePointQuestionInTheDarkTheme) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    // The theme value and the display's background are set separately, and both before openBank,
    // so that the scene is drawn with them from the start.
    stage.state.mainBgColor = app::kDarkMainBgColor;
    stage.display().setDefaultBackground(app::themeBackground(stage.state.mainBgColor));
    openBank(stage, "自然科複習",
             engine::Json::array({{{"N", "1709855970_1"},
                                   {"Q", "水在標準大氣壓下的沸點是幾度？"},
                                   {"A", "90 度"},
                                   {"B", "100 度"},
                                   {"C", ""},
                                   {"D", ""},
                                   {"R", "#"}}}));
    ASSERT_TRUE(stage.driver.topmostVisibleText("(本題送分)"));
    stage.shot("addQuestion-03-free-point-dark");

    ASSERT_TRUE(stage.driver.tap(stage.driver.findId("tab答案").at(0).object));
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("請輸入答案"));
    stage.shot("addQuestion-04-answer-picker");
    // A tap outside the picker closes it; while it is open, it would lie over the title that is
    // tapped next.
    stage.driver.tapAt(160, 20);
    stage.driver.runUntilIdle();

    ASSERT_TRUE(stage.driver.tap(stage.driver.findId("title").at(0).object));
    // 100 ms let the dialog finish sliding up, so the picture shows it at rest.
    stage.driver.advance(100);
    ASSERT_TRUE(stage.driver.topmostVisibleText("請輸入新名稱"));
    stage.shot("addQuestion-05-title-dialog");
}

} // namespace
