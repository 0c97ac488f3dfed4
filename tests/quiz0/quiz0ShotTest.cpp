#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// No scene of this edition leads to the quiz launcher, so the test goes there itself and keeps
// its pictures.
TEST(Quiz0Shot, FiltersCountAndModes) {
    QtAppStage stage;
    stage.useTitleBarInStartColour();
    stage.state.levelSelect = 1;
    for (int number = 1; number <= 60; ++number) {
        stage.state.allWordsNew[1].push_back({"word" + std::to_string(number), number});
        stage.state.showWords.push_back(stage.state.allWordsNew[1].back());
    }
    stage.documents.write("saveWords.json", "[4, 9, 16, 25, 36]");
    stage.documents.write("memory.json", R"({"4": 2, "9": 3})");
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("quiz0");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("範圍內的單字: 60"));
    stage.shot("quiz0-01-whole-range");

    // Bookmarked words only, of every colour but 3: too few to translate.
    stage.driver.tapAt(280, 33 + 40);
    stage.driver.tapAt(280, 33 + 90);
    for (int press = 0; press < 4; ++press)
        stage.driver.tapAt(150, 33 + 90);
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("範圍內的單字: 4"));
    stage.shot("quiz0-02-filtered");
}

} // namespace
