#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// The settings of this build lead to the feedback page; the test goes there itself and keeps its
// picture, the form standing in as the offscreen host shows a web view.
TEST(FormsShot, TheFormUnderItsBackButton) {
    QtAppStage stage;
    stage.state.topBgY = 33;
    stage.state.rgb1 = 89 / 255.0;
    stage.state.rgb2 = 157 / 255.0;
    stage.state.rgb3 = 222 / 255.0;
    stage.state.editionRecord.input_forms = "https://forms.veltrano.app/feedback";
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("forms");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("返 回"));
    ASSERT_EQ(stage.driver.webViews().size(), 1u);
    stage.shot("forms-01-form");
}

} // namespace
