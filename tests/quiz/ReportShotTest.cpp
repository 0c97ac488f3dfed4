#include "app/startup/view/registerScenes.h"
#include "quiz/Records.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A question of 國文 113 in the quiz, entered from the paper list as a row tap does.
void enterQuiz(QtAppStage& stage) {
    stage.useTitleBarInStartColour();
    stage.state.select0 = "國文";
    stage.state.select1 = "單選題";
    stage.state.editionRecord.input_appTitle = "Veltrano";
    stage.state.editionRecord.input_quizReport = "https://forms.veltrano.app/report?entry.1=";
    stage.state.editionRecord.dataVersion = "1.8";
    app::registerScenes(stage.context);
    auto& scenes = stage.stage.runtime.scenes();
    scenes.gotoScene("level1");
    stage.driver.runUntilIdle();
    stage.state.quizArray = records({R"({"N":"cn_113_7","Q":"下列選項中，何者用字完全正確？",
        "A":"再接再勵","B":"迫不及待","C":"一愁莫展","D":"既往不究","R":"B"})"});
    stage.state.select2 = std::string("113年 ");
    stage.state.continueQuizMode = false;
    scenes.gotoScene("quiz");
    stage.driver.runUntilIdle();
}

// The report form and the search view, as the offscreen host stands in for the page.
TEST(ReportShot, TheRowTheReportFormAndTheSearchView) {
    QtAppStage stage;
    enterQuiz(stage);
    ASSERT_TRUE(stage.driver.topmostVisibleText("問題回報"));
    stage.shot("report-01-row");

    ASSERT_TRUE(stage.driver.tap("問題回報"));
    stage.driver.runUntilIdle();
    ASSERT_EQ(stage.driver.webViews().size(), 1u);
    stage.shot("report-02-form");

    ASSERT_TRUE(stage.driver.tap("返 回"));
    ASSERT_TRUE(stage.driver.tap("查詢問題"));
    stage.driver.runUntilIdle();
    ASSERT_EQ(stage.driver.webViews().size(), 1u);
    stage.shot("report-03-search");
}

// The desktop build's editor over a question, with a typed explanation.
TEST(ReportShot, TheDesktopExplanationEditor) {
    QtAppStage stage("Win");
    enterQuiz(stage);
    ASSERT_TRUE(stage.driver.tap("增加解析"));
    stage.driver.advance(100);
    ASSERT_TRUE(stage.driver.type("(B)迫不及待：急迫得不能再等待。"));
    ASSERT_TRUE(stage.driver.topmostVisibleText("請輸入解析"));
    stage.shot("report-04-editor");
}

} // namespace
