/*
 * Drives the in-app browser and its dictionary chooser through a simulated engine and checks what
 * a user would see. A test opens the browser with show or webDictionary, lets pending work finish,
 * taps the bar or a chooser row through the rig, then compares the page, the history, the group's
 * x and the stored choice. Page and chooser share one group: at x 0 the page is on the screen, at
 * -320 the chooser is. Each test gets its own rig, so no stored choice carries over from another
 * one.
 */
#include "app/lib/view/libWebView.h"

#include "WebViewRig.h"
#include "app/lib/dictionaryLookUp.h"
#include "app/lib/view/webDictionary.h"
#include "app/setting/view/PlaceholderScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using app::libWebView::show;

constexpr std::string_view kChooserTitle = "選擇字典";

struct WebView : ::testing::Test {
    WebViewRig rig;

    // Gives -1 when no object has the id, so a missing object differs from one that is present but
    // fully transparent at 0. When several share the id, the first one found decides.
    double alphaOf(std::string_view id) const {
        const auto found = rig.driver.findId(id);
        return found.empty() ? -1 : found.front().alpha;
    }
    // Its title on the screen, not beside it.
    bool chooserShown() const {
        const auto title = rig.driver.topmostVisibleText(kChooserTitle);
        // The chooser keeps existing while the page is shown, so finding its title is not enough.
        // The title's x must also lie strictly between the screen edges 0 and 320.
        return title && title->x > 0 && title->x < 320;
    }
    // The rows whose highlight shows.
    std::vector<int> highlighted() const {
        std::vector<int> rows;
        // Rows count from 1, the same numbers that rig.chosen() gives back as text. A highlight
        // that does not exist reads as -1 and is left out, so the result is also empty when there
        // is no chooser.
        for (int n = 1; n <= 5; ++n) {
            if (alphaOf("dictionaryHighlight" + std::to_string(n)) > 0)
                rows.push_back(n);
        }
        return rows;
    }
    // A panel under the browser that counts the touches reaching it.
    void addPanelBelow() {
        // Centred at 160, 240 and 320 by 480 in size, so the panel covers the whole screen and a
        // touch the browser lets through lands on it wherever it falls.
        engine::DisplayObject below = rig.display().newRect({}, 160, 240, 320, 480);
        below.addTouchListener([this](const engine::TouchEvent& event) {
            // Adds one for the began phase alone, so the later phases of the same tap do not raise
            // the count again.
            touchesBelow += event.phase == engine::TouchPhase::began;
            return true;
        });
    }
    int touchesBelow = 0;
};

TEST_F(WebView, ThePageLiesUnderTheBarAndNothingReachesWhatIsBelow) {
    addPanelBelow();
    show(rig.context, "https://page.test/a");
    rig.driver.runUntilIdle();

    ASSERT_TRUE(rig.open());
    EXPECT_EQ(rig.groupX(), 0);
    EXPECT_EQ(rig.context.viewState.webGroup.parent(), rig.display().overlayLayer()) << "above every scene";
    EXPECT_EQ(rig.history(), std::vector<std::string>{"https://page.test/a"});
    const engine::Bounds box = rig.context.viewState.webView.contentBounds();
    EXPECT_DOUBLE_EQ(box.xMin, 0);
    EXPECT_DOUBLE_EQ(box.xMax, 320);
    EXPECT_DOUBLE_EQ(box.yMin, 55) << "under the bar of 35 below the inset of 20";
    EXPECT_DOUBLE_EQ(box.yMax, 480);
    // With a single page in the history neither direction has anywhere to go, so both buttons are
    // dimmed to 0.3.
    EXPECT_DOUBLE_EQ(alphaOf("webBack"), 0.3);
    EXPECT_DOUBLE_EQ(alphaOf("webForward"), 0.3);

    // One point on the page, one in the inset above the bar, one within the bar and one near the
    // lower right corner. Each has to be stopped by the browser, even where there is nothing to
    // press.
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{160, 300}, {160, 5}, {64, 40}, {300, 470}})
        rig.driver.tapAt(x, y);
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(WebView, BackAndForwardFollowTheHistory) {
    show(rig.context, "https://page.test/a");
    rig.driver.runUntilIdle();
    // Stands in for a link followed inside the page: the history becomes a, b with b current, so
    // back lights up while forward stays dim.
    rig.engine.native.navigate(rig.context.viewState.webView, "https://page.test/b");
    rig.driver.runUntilIdle();
    EXPECT_EQ(alphaOf("webBack"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("webForward"), 0.3);

    // Going back moves the index and keeps b in the history, which is why forward lights up as
    // back dims.
    rig.tapBar(WebViewRig::kBackX);
    EXPECT_EQ(rig.page(), "https://page.test/a");
    EXPECT_DOUBLE_EQ(alphaOf("webBack"), 0.3);
    EXPECT_EQ(alphaOf("webForward"), 1);

    rig.tapBar(WebViewRig::kBackX);
    EXPECT_EQ(rig.historyIndex(), 0) << "nothing further back";

    rig.tapBar(WebViewRig::kForwardX);
    EXPECT_EQ(rig.page(), "https://page.test/b");
    EXPECT_EQ(alphaOf("webBack"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("webForward"), 0.3);

    rig.tapBar(WebViewRig::kReloadX);
    EXPECT_EQ(rig.page(), "https://page.test/b");
    EXPECT_EQ(rig.history().size(), 2u) << "a reload adds no page";
}

TEST_F(WebView, TheChooserShowsTheSameWordInThePickedServiceAndMakesItTheDefault) {
    app::webDictionary(rig.context, "look up");
    rig.driver.runUntilIdle();
    // A phrase with a space opens the translation page, while the single word "apple" in later
    // tests opens the Cambridge one. The stored choice becomes 1 in both cases.
    EXPECT_EQ(rig.page(), at(kTranslate, "look+up"));

    rig.tapBar(WebViewRig::kDictionaryX);
    // The group has slid left by one screen width, which puts the chooser where the page was.
    EXPECT_EQ(rig.groupX(), -320);
    EXPECT_TRUE(chooserShown());
    for (std::string_view label : app::kDictionaryLabels)
        EXPECT_TRUE(rig.driver.topmostVisibleText(label)) << label;
    EXPECT_EQ(highlighted(), std::vector<int>{1}) << "the first look-up chose 劍橋";

    rig.pick(1);
    EXPECT_EQ(rig.page(), at(kCambridge, "look+up")) << "a pick looks the phrase up as it is";
    EXPECT_EQ(rig.groupX(), 0);
    EXPECT_FALSE(chooserShown());

    rig.tapBar(WebViewRig::kDictionaryX);
    // Opening the chooser a second time has to reuse the first one. A second copy would leave two
    // titles in the scene.
    EXPECT_EQ(rig.driver.findText(kChooserTitle).size(), 1u) << "one chooser per browser";
    rig.pick(4);
    EXPECT_EQ(rig.page(), "https://oxford.test/definition/english/look+up");
    EXPECT_EQ(rig.chosen(), "4");
    EXPECT_EQ(highlighted(), std::vector<int>{4});
    // One entry for the look-up and one for each of the two picks: translation, Cambridge, Oxford.
    EXPECT_EQ(rig.history().size(), 3u);

    app::webDictionary(rig.context, "apple");
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.page(), "https://oxford.test/definition/english/apple") << "the next look-up goes there";
    rig.tapBar(WebViewRig::kDictionaryX);
    // The choice is read back from storage, so row 4 is marked again without a new pick.
    EXPECT_EQ(highlighted(), std::vector<int>{4});
}

TEST_F(WebView, ThePickedServiceUsesThePageLanguage) {
    // Must be stored before the pick, because the address is built from it. The value 1 gives
    // zh-CN both as the page language and as the target language.
    rig.keys.writeKey(app::keys::kLanguage, 1);
    app::webDictionary(rig.context, "apple");
    rig.tapBar(WebViewRig::kDictionaryX);
    rig.pick(5);
    EXPECT_EQ(rig.page(), "https://translate.test/?hl=zh-CN#en/zh-CN/apple");
    rig.tapBar(WebViewRig::kDictionaryX);
    rig.pick(2);
    EXPECT_EQ(rig.page(), "https://dictcn.test/apple");
}

TEST_F(WebView, RowsIgnoreTapsForAMomentAfterAPress) {
    app::webDictionary(rig.context, "apple");
    rig.tapBar(WebViewRig::kDictionaryX);
    rig.driver.tapAt(160, WebViewRig::rowY(3));
    rig.driver.advance(29);
    // Dropped like the tap before it, as the wait lasts 30 in all. It does not start the wait anew
    // either: 1 more is enough for the same row to answer below.
    rig.driver.tapAt(160, WebViewRig::rowY(3));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.chosen(), "1");
    EXPECT_EQ(rig.page(), at(kCambridge, "apple"));
    EXPECT_EQ(rig.groupX(), -320);

    rig.driver.advance(1);
    rig.driver.tapAt(160, WebViewRig::rowY(3));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.chosen(), "3");
    EXPECT_EQ(rig.page(), "https://yahoo.test/search?p=apple");
}

TEST_F(WebView, TheChoosersBackButtonShowsThePageAgainWithoutLoading) {
    app::webDictionary(rig.context, "apple");
    rig.tapBar(WebViewRig::kDictionaryX);
    rig.driver.tapAt(WebViewRig::kChooserBackX, WebViewRig::kChooserBackY);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.groupX(), 0);
    // Still the single entry made by the look-up, so the return was only a slide and no page was
    // loaded again.
    EXPECT_EQ(rig.history(), std::vector<std::string>{at(kCambridge, "apple")});
    EXPECT_EQ(rig.chosen(), "1");
}

TEST_F(WebView, WithoutAWordAPickOpensTheServicesOwnPage) {
    // Opened by address and not by a look-up, so the browser holds no word. The last part of the
    // address is not taken for one, and the pick below opens the service's front page.
    show(rig.context, "https://oxford.test/definition/english/preview");
    rig.tapBar(WebViewRig::kDictionaryX);
    EXPECT_TRUE(highlighted().empty()) << "no service chosen yet";
    rig.pick(3);
    EXPECT_EQ(rig.page(), "https://yahoo.test");
    EXPECT_EQ(rig.chosen(), "3");
}

TEST_F(WebView, CloseRemovesTheBrowserAndHoldsTheGuardForAMoment) {
    show(rig.context, "https://page.test/a");
    rig.tapBar(WebViewRig::kCloseX);
    EXPECT_FALSE(rig.context.viewState.webGroup);
    EXPECT_FALSE(rig.context.viewState.webView);
    EXPECT_TRUE(rig.driver.webViews().empty());
    // The guard outlives the browser by 50: it still holds after 49 and is released by the next
    // step.
    EXPECT_TRUE(rig.context.viewState.isHeartPress);
    rig.driver.advance(49);
    EXPECT_TRUE(rig.context.viewState.isHeartPress);
    rig.driver.advance(1);
    EXPECT_FALSE(rig.context.viewState.isHeartPress);
}

TEST_F(WebView, ShowReplacesAnOpenBrowser) {
    show(rig.context, "https://page.test/a");
    rig.tapBar(WebViewRig::kDictionaryX);
    // Keeps its own handle to the first group, because viewState refers to the new one after the
    // second show.
    const engine::Group first = rig.context.viewState.webGroup;
    show(rig.context, "https://page.test/b");
    rig.driver.runUntilIdle();
    EXPECT_TRUE(first.isRemoved());
    ASSERT_EQ(rig.driver.webViews().size(), 1u);
    EXPECT_EQ(rig.history(), std::vector<std::string>{"https://page.test/b"});
    // The first browser was left on its chooser. The new one starts on its page and takes over
    // nothing of that position.
    EXPECT_EQ(rig.groupX(), 0);
    EXPECT_FALSE(chooserShown());
}

TEST_F(WebView, TheBackKeyClosesTheBrowserBeforeItLeavesTheScene) {
    auto& scenes = rig.engine.runtime.scenes();
    // Each scene builder copies the name, since the loop variable is gone by the time the scene is
    // built.
    for (std::string name : {"first", "second"})
        scenes.define(name,
                      [this, name] { return std::make_unique<app::PlaceholderScene>(rig.context, name); });
    rig.go("first");
    rig.go("second");
    // The second back press leads to this page, so it has to be set before the key is used.
    rig.state.previousPage = "first";

    app::webDictionary(rig.context, "apple");
    rig.tapBar(WebViewRig::kDictionaryX);
    // With the chooser open, one press closes the whole browser and does not merely slide back to
    // the page. The key counts as handled, and the scene stays where it is.
    EXPECT_TRUE(rig.driver.pressKey("back"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.open());
    EXPECT_FALSE(rig.context.viewState.webView);
    EXPECT_EQ(rig.driver.currentScene(), "second");

    EXPECT_TRUE(rig.driver.pressKey("back"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "first");
}

TEST_F(WebView, AParkedBrowserTakesNoTouches) {
    addPanelBelow();
    // The third argument parks the browser: its group waits at x 500, to the right of the 320 wide
    // screen, while the page loads.
    show(rig.context, "https://page.test/a", true);
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.open());
    EXPECT_EQ(rig.groupX(), 500);
    EXPECT_EQ(rig.page(), "https://page.test/a") << "it loads while parked";
    EXPECT_FALSE(rig.context.viewState.webView.isShown());
    rig.driver.tapAt(160, 240);
    // Together with the tap before it, this hits where the page and the bar would lie if the
    // browser were not parked. 37.5 is the middle of the bar, which runs from 20 to 55.
    rig.driver.tapAt(20, 37.5);
    EXPECT_EQ(touchesBelow, 2);
}

} // namespace
