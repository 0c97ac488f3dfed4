#include "WordBooks.h"
#include "app/lib/view/dic.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Nothing in this edition opens the word search, so the test lays it over the word look-up scene
// itself and keeps its pictures.
TEST(DicShot, HistoryAndHits) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    std::filesystem::create_directories(stage.folder.path() / "book1");
    stage.documents.write("book1/result_word.json",
                          dicTest::wordFileText({{"abacus", 1}, {"abbey", 1}, {"abide", 2}}));
    stage.documents.write("saveResults.json", R"(["absorb", "career", "don't"])");
    stage.state.allWords = {{"data"}, {"book1", "我的單字本"}};
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("dic");
    stage.driver.runUntilIdle();
    app::dic::addDic(stage.context, stage.stage.runtime.scenes().scene("dic")->view(), std::nullopt);
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("搜尋紀錄"));
    stage.shot("dic-01-history");

    stage.driver.tap(stage.driver.textInputs().front());
    stage.driver.type("Ab");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("out"));
    stage.shot("dic-02-hits");
}

} // namespace
