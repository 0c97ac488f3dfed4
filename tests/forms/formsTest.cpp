/*
 * Checks the feedback page: the web view with the edition's form, the back button over the title,
 * and the ways back to the settings. The fixture opens the page from the settings, so a test
 * begins with the form already shown. Positions are compared through the driver's descriptions,
 * and scene changes through its list of existing scenes.
 */
#include "support/SettingsPageRig.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Scenes = std::vector<std::string>;

struct Forms : ::testing::Test {
    SettingsPageRig rig;

    Forms() {
        rig.engine.host.setPlatform("Android");
        // The address has to be in the record before the page opens, because the web view is made
        // on the way in.
        rig.state.editionRecord.input_forms = "https://forms.test/feedback?usp=sf_link";
        rig.openFromSettings("forms");
    }
    std::vector<engine::WebView> pages() const { return rig.driver.webViews(); }
};

TEST_F(Forms, ShowsTheEditionsFormUnderTheTitleBar) {
    ASSERT_EQ(pages().size(), 1u);
    const engine::WebView page = pages().front();
    EXPECT_EQ(page.url(), "https://forms.test/feedback?usp=sf_link");
    const auto box = rig.driver.describe(page);
    EXPECT_EQ(box.width, 320);
    // y is the centre of the box, so half the height is taken off for the top and added for the
    // bottom: 53 to 480 means a height of 427.
    EXPECT_EQ(box.y - box.height / 2, 53) << "from the title bar's bottom";
    EXPECT_EQ(box.y + box.height / 2, 480) << "to the content's bottom";
    EXPECT_FALSE(rig.context.viewState.webGroup) << "the page is the scene's own, no overlay";

    EXPECT_EQ(rig.state.previousPage, "setting");
    EXPECT_EQ(rig.driver.existingScenes(), Scenes{"forms"}) << "the settings go when the page is shown";
}

TEST_F(Forms, BackLiesOverTheTitle) {
    const auto title = rig.driver.topmostVisibleText("意見回饋");
    const auto back = rig.driver.topmostVisibleText("返 回");
    ASSERT_TRUE(title && back);
    EXPECT_EQ(back->fill, engine::Color::grey(1));
    const auto button = rig.driver.findId("formsBack");
    ASSERT_EQ(button.size(), 1u);
    const auto& box = button.front();
    EXPECT_EQ(box.width, 320);
    EXPECT_EQ(box.height, 32);
    EXPECT_EQ(box.y - box.height / 2, 20) << "its top at the status-bar inset";
    EXPECT_LT(std::abs(title->y - box.y), box.height / 2) << "the title lies within it";

    const auto texts = rig.driver.visibleTexts();
    // A missing text would give end(), but the assertion above has already made sure that both are
    // there.
    EXPECT_LT(std::find(texts.begin(), texts.end(), "意見回饋"),
              std::find(texts.begin(), texts.end(), "返 回"))
        << "the button is drawn over the title";
    rig.driver.tapAt(160, title->y);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting") << "a tap on the title is a tap on the button";
}

// Both ways back lead to settings made afresh, and the page goes with its scene.
TEST_F(Forms, BackAndTheBackKeyReturnToFreshSettings) {
    for (bool key : {false, true}) {
        // Opening the page from the settings may have counted already, so each round starts from
        // 0.
        rig.settingsBuilt = 0;
        if (key)
            rig.pressBack();
        else
            ASSERT_TRUE(rig.driver.tap("返 回"));
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.driver.currentScene(), "setting") << key;
        EXPECT_EQ(rig.settingsBuilt, 1) << key;
        EXPECT_EQ(rig.driver.existingScenes(), Scenes{"setting"}) << key;
        EXPECT_TRUE(pages().empty()) << key;
        // Returning to the form here also sets up the second round, which leaves by the back key.
        rig.go("forms");
        ASSERT_EQ(pages().size(), 1u) << "each visit loads the form again";
        EXPECT_EQ(pages().front().url(), "https://forms.test/feedback?usp=sf_link");
    }
}

// A form that fails to load leaves both ways back working.
TEST_F(Forms, AFormThatNeverLoadsStillLetsTheUserLeave) {
    rig.go("setting");
    // The fixture's own visit has loaded the form already, so the test leaves first and holds
    // loads before a new web view is made; its url then stays empty.
    rig.engine.native.holdLoads(true);
    rig.go("forms");
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages().front().url(), "");
    rig.pressBack();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
}

} // namespace
