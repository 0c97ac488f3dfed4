/*
 * Opens the two store panels, taps their buttons and reads from the test host what reached the
 * system: opened pages, store requests and printed lines. A panel starts at alpha 0, so each test
 * advances the clock by 250 before it taps. Confirming carries out the action and removes the
 * panel, while cancelling removes it and does nothing else.
 */
#include "TitleBarRig.h"
#include "app/StoredKeys.h"
#include "app/lib/view/alert.h"

#include <string>
#include <vector>

namespace {

using titlebar::Rig;

TEST(StorePanels, LayoutFadesInAndCancelOnlyCloses) {
    Rig rig;
    // This is why the vertical offsets below carry a factor of 0.5.
    rig.useHalfHeightScale();
    app::newVersion(rig.context, "新版本", "有新版本可以下載", rig.view);
    // The handle is taken now because the panel is no longer a child of the view once it is
    // closed, and its removal is checked at the end.
    const engine::Group panel(rig.view.child(0).node());
    EXPECT_DOUBLE_EQ(panel.alpha(), 0);
    rig.driver.advance(250);
    EXPECT_DOUBLE_EQ(panel.alpha(), 1);

    // The panel is centred on 220 and reaches 27.5 up and down, so its top is 192.5. The title is
    // centred above that edge at 185, and the message begins below it at 200.
    const double panelTop = 220 - 55 * 0.5;
    const auto title = rig.driver.topmostVisibleText("新版本");
    ASSERT_TRUE(title);
    EXPECT_DOUBLE_EQ(title->y, panelTop - 15 * 0.5);
    const auto message = rig.driver.topmostVisibleText("有新版本可以下載");
    ASSERT_TRUE(message);
    EXPECT_NEAR(message->y - message->height / 2, panelTop + 15 * 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(rig.driver.topmostVisibleText("確 認")->x, 100);
    // The buttons are measured from the lower edge, 247.5, by a distance of 20 that is not scaled:
    // 227.5.
    EXPECT_DOUBLE_EQ(rig.driver.topmostVisibleText("取 消")->y, 220 + 55 * 0.5 - 20);

    ASSERT_TRUE(rig.driver.tap("取 消"));
    EXPECT_TRUE(panel.isRemoved());
    EXPECT_TRUE(rig.runtime().system().openedUrls().empty());
    EXPECT_TRUE(rig.engine.lines.empty());
}

TEST(StorePanels, NewVersionOpensTheStorePageOfThePlatform) {
    const struct {
        const char* platform;
        bool android;
    } cases[] = {{"Android", true}, {"iPhone OS", false}, {"Win", false}};
    // Only Android leads to the Android page. Any other name tried, Win included, opens the iOS
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Rig rig;
        rig.engine.host.setPlatform(c.platform);
        app::newVersion(rig.context, "新版本", "有新版本可以下載", rig.view);
        rig.driver.advance(250);
        ASSERT_TRUE(rig.driver.tap("確 認"));
        const auto& app = rig.config.sisterApp;
        EXPECT_EQ(rig.runtime().system().openedUrls(),
                  std::vector<std::string>{c.android ? app.androidStorePage : app.iOSStorePage});
        EXPECT_EQ(rig.engine.lines, std::vector<std::string>{c.platform});
        EXPECT_EQ(rig.view.numChildren(), 0u);
    }
}

TEST(StorePanels, RateAlertAsksForARatingAndAdds500Opens) {
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {{"37", "537"}, {"0", "500"}, {"國文", "500"}};
    // A stored text that is no number counts as 0, so it ends at 500 just like "0".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Rig rig;
        rig.keys.writeKey(app::keys::kOpenTimes, c.stored);
        app::rateAlert(rig.context, "評分", rig.view);
        rig.driver.advance(250);
        EXPECT_TRUE(rig.driver.topmostVisibleText("喜歡這個APP嗎?\n希望您可以給我們評分唷!"));
        ASSERT_TRUE(rig.driver.tap("確 認"));

        const auto& requests = rig.runtime().system().storeRequests();
        // Has to stop the test when it fails, since the first request is read next.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].popup, engine::StorePopup::rating);
        EXPECT_EQ(requests[0].androidPackageName, rig.config.sisterApp.androidPackageName);
        EXPECT_EQ(requests[0].iOSAppId, rig.config.sisterApp.iOSAppId);
        EXPECT_EQ(rig.keys.readKey(app::keys::kOpenTimes), c.expected);
        EXPECT_EQ(rig.view.numChildren(), 0u);
    }
}

TEST(StorePanels, BackdropKeepsTheSceneBelowFromAnswering) {
    Rig rig;
    int below = 0;
    // Covers the area of 320 by 480 and lies under the panel because it is drawn first. Both
    // listeners count, so neither a raw touch nor a finished tap can get through unnoticed.
    auto target = rig.display().newRect(rig.view, 160, 240, 320, 480);
    target.addTouchListener([&](const engine::TouchEvent&) { return ++below > 0; });
    target.addTapListener([&](const engine::TapEvent&) { return ++below > 0; });
    app::rateAlert(rig.context, "評分", rig.view);
    rig.driver.advance(250);
    // One tap goes to a point low on the screen and one to a button of the panel, as neither place
    // may pass it on.
    rig.driver.tapAt(160, 420);
    rig.driver.tap("取 消");
    EXPECT_EQ(below, 0);
}

} // namespace
