#include "app/startup/view/registerScenes.h"
#include "hosts/test/NativeSim.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// No scene of this edition leads to the dictionary switch, so the test goes there itself and
// keeps its pictures: the rows, a preview in the in-app browser, and the browser's chooser.
TEST(SelectDicShot, RowsPreviewAndChooser) {
    QtAppStage stage;
    testhost::NativeSim browser{stage.stage.runtime};
    stage.state.topBgY = 33;
    stage.state.rgb1 = 89 / 255.0;
    stage.state.rgb2 = 157 / 255.0;
    stage.state.rgb3 = 222 / 255.0;
    app::registerScenes(stage.context);
    stage.stage.runtime.scenes().gotoScene("selectDic");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("切換字典"));
    stage.shot("selectDic-01-rows");

    stage.driver.tapAt(240, 33 + 60 * 1.5);
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.context.viewState.webView);
    EXPECT_EQ(stage.context.viewState.webView.url(), "https://dict.cn/big5/preview");
    stage.shot("selectDic-02-preview");

    stage.driver.tapAt(160, 35 / 2.0);
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("選擇字典"));
    stage.shot("selectDic-03-chooser");
}

} // namespace
