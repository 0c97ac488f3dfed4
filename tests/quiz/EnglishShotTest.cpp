#include "app/startup/view/startUp.h"
#include "hosts/test/NativeSim.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// The in-app browser needs GL in the window, so the tour of the English paper stops before it; this
// test goes on from there and keeps the pictures of the look-ups: a word of the passage, then, once
// the question is answered, another option.
TEST(EnglishShot, AWordAndAnAnsweredOptionLookedUp) {
    QtAppStage stage;
    testhost::NativeSim browser{stage.stage.runtime};
    app::startUp(stage.context);
    stage.driver.advance(500);
    for (std::string_view step : {"英文", "文意選填", "113 年考古題"}) {
        ASSERT_TRUE(stage.driver.tap(step)) << step;
        stage.driver.advance(500);
    }
    ASSERT_EQ(stage.driver.currentScene(), "quiz");

    ASSERT_TRUE(stage.driver.tap("markets "));
    stage.driver.advance(500);
    ASSERT_TRUE(stage.context.viewState.webView);
    EXPECT_TRUE(stage.context.viewState.webView.url().ends_with("?q=markets"));
    stage.shot("english-04-word-looked-up");
    stage.driver.tapAt(288, 35 / 2.0); // the browser's close button
    stage.driver.advance(300);

    stage.driver.drag(160, 400, 160, 140, 3000);
    stage.driver.advance(2000);
    ASSERT_TRUE(stage.driver.tap("attractions"));
    stage.driver.advance(300);
    ASSERT_TRUE(stage.driver.tap("gather"));
    stage.driver.advance(500);
    EXPECT_TRUE(stage.context.viewState.webView.url().ends_with("?q=gather"));
    stage.shot("english-05-option-looked-up");
}

} // namespace
