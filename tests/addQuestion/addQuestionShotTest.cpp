#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// Nothing in this edition leads to the bank editor yet, so the test opens a bank itself.
TEST(AddQuestionShot, AQuestionItsQuickEditAndTheBulkEditor) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    app::registerScenes(stage.context);
    stage.tables.writeTableFile(engine::Json::array({{{"title", "我的英文單字"}, {"id", 1709855970}}}),
                                "myQuizList.json");
    stage.tables.writeTableFile(engine::Json::array({{{"N", "1709855970_1"},
                                                      {"Q", "下列何者為質數？"},
                                                      {"A", "9"},
                                                      {"B", "15"},
                                                      {"C", "17"},
                                                      {"D", "21"},
                                                      {"R", "C"}},
                                                     {{"N", "1709855970_2"}}}),
                                "myQuiz_1709855970.json");
    stage.state.addQuestionPath = "1709855970";
    stage.stage.runtime.scenes().gotoScene("addQuestion");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("下列何者為質數？"));
    stage.shot("addQuestion-01-question");

    ASSERT_TRUE(stage.driver.tap("快速編輯"));
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("請輸入題目"));
    stage.shot("addQuestion-02-quick-edit");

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

} // namespace
