/*
 * Fills a book and its mark files, enters the level scene and takes two pictures, one of the unit
 * grid and one after the delete button is tapped. The files are written before the scene is
 * entered so that the first picture shows them.
 */
#include "Books.h"
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// No scene of this edition leads to the word book, so the test goes there itself and keeps its
// pictures.
TEST(LevelShot, UnitGridWithMarksAndDeleteMode) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    stage.state.levelSelect = 1;
    stage.state.level0topic[1] = "高中英文單字";
    // 467 words make thirteen full units and a fourteenth of 12.
    stage.state.allWordsNew[1] = level::lettered(35 * 13 + 12);
    stage.documents.write("saveWords1.json", "[3, 8, 40, 41, 44, 120, 300]");
    std::string marks = "{";
    for (int word = 1; word <= 35; ++word)
        marks += "\"" + std::to_string(word) + "\": " +
                 std::to_string(word % 4 == 0   ? 3
                                : word % 3 == 0 ? 2
                                                : 1) +
                 ",";
    for (int word = 36; word <= 50; ++word)
        marks += "\"" + std::to_string(word) + "\": 3,";
    marks += "\"80\": 2, \"81\": 1, \"460\": 3}";
    stage.documents.write("memory1.json", marks);
    stage.documents.write("levelLastSelect1", "3");
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("level");
    stage.driver.runUntilIdle();
    // Bookmarks 40, 41 and 44 fall in unit 2, words 36 to 70.
    ASSERT_TRUE(stage.driver.topmostVisibleText("書籤:3"));
    stage.shot("level-01-units");

    ASSERT_TRUE(stage.driver.tap("刪除紀錄"));
    stage.shot("level-02-delete-mode");
}

} // namespace
