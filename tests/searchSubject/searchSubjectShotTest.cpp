/*
 * Opens the bank search on a Qt stage and takes one picture of the prompt and one of the results.
 * The edition and the fixture's banks are set before the scenes are registered, and each picture
 * is taken only after an expected text has appeared.
 */
#include "Banks.h"
#include "app/config/EditionRecord.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// Only another edition's home scene leads to the search, so the test goes there itself.
TEST(SearchSubjectShot, PromptAndResults) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    stage.config.edition = app::Edition::Grelvish;
    stage.state.editionRecord = app::editionRecordOf(app::Edition::Grelvish);
    stage.state.editionRecord.input_level0ccc = searchSubject::searchFixture();
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("searchSubject");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("請輸入科目名稱或編號"));
    stage.shot("searchSubject-01-prompt");

    ASSERT_FALSE(stage.driver.textInputs().empty());
    stage.driver.tap(stage.driver.textInputs().front());
    // The digit searches the numbers, so the bank numbered 17 must be among the rows.
    stage.driver.type("1");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("國文 單選題 17"));
    stage.shot("searchSubject-02-results");
}

} // namespace
