/*
 * Checks the test driver itself, which other tests use in place of a person's fingers and eyes.
 * Small scenes are built on the test host, then the driver taps, holds, presses keys or looks, and
 * the results are compared with what listeners logged or what should be seen.
 */
#include "hosts/test/Driver.h"

#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>

namespace {

TEST(Driver, HoldTakesTheTimeAndTheTopmostOfEqualTextsIsTapped) {
    testhost::TestEngine rig;
    auto& display = rig.runtime.display();
    testhost::Driver driver(rig.runtime);
    std::vector<std::string> log;
    // Both labels share text and place, so only drawing order tells them apart; the later one lies
    // on top and must get the touch alone.
    for (const char* name : {"under", "over"}) {
        auto label = display.newText({}, {"確定", 160, 240});
        label.addTouchListener([&log, name, &rig](const engine::TouchEvent& e) {
            log.push_back(std::string(name) + " " + std::string(engine::phaseName(e.phase)) + " " +
                          std::to_string(static_cast<int>(rig.runtime.loop().now())));
            return true;
        });
    }
    ASSERT_TRUE(driver.pressAndHold("確定", 800));
    EXPECT_EQ(log, (std::vector<std::string>{"over began 0", "over ended 800"}));
    EXPECT_FALSE(driver.tap("取消"));
}

TEST(Driver, KeysReachAppListenersAndReportWhetherConsumed) {
    testhost::TestEngine rig;
    testhost::Driver driver(rig.runtime);
    std::vector<std::string> phases;
    rig.runtime.appEvents().addKeyListener([&](const engine::KeyEvent& e) {
        phases.push_back(e.keyName + " " + e.phase);
        return e.keyName == "back" && e.phase == "up";
    });
    // The listener consumes the up phase but not the down phase, and one consumed phase is enough
    // for pressKey to return true.
    EXPECT_TRUE(driver.pressKey("back"));
    EXPECT_FALSE(driver.pressKey("volumeUp"));
    EXPECT_EQ(phases, (std::vector<std::string>{"back down", "back up", "volumeUp down", "volumeUp up"}));
}

// What a person could see: drawn, at least 0.1 alpha through all its groups, somewhere on the
// screen. Fainter or elsewhere it is still "visible" to taps in tests, but not seen.
TEST(Driver, ATextIsSeenOnlyOnScreenAndAtATenthOfFullAlphaThroughItsGroups) {
    struct Case {
        const char* name;
        double groupAlpha;
        double alpha;
        double x;
        bool seen;
    };
    // Alphas multiply: 0.2 times 0.4 is 0.08, below 0.1 although each is above it. At x 0 the
    // centred label still has its right half on the screen.
    const Case cases[] = {
        {"full", 1, 1, 160, true},
        {"a tenth", 1, 0.1, 160, true},
        {"nearly gone", 1, 0.02, 160, false},
        {"faint through its group", 0.2, 0.4, 160, false},
        {"half off the left edge", 1, 1, 0, true},
        {"off to the right", 1, 1, 400, false},
        {"off to the left", 1, 1, -60, false},
    };
    for (const Case& c : cases) {
        testhost::TestEngine rig;
        auto& display = rig.runtime.display();
        testhost::Driver driver(rig.runtime);
        auto group = display.newGroup();
        group.setAlpha(c.groupAlpha);
        auto label = display.newText(group, {"  筆記本 ", c.x, 240});
        label.setAlpha(c.alpha);
        const auto seen = driver.seenTexts();
        EXPECT_EQ(!seen.empty(), c.seen) << c.name;
        // The seen text is looked up without its surrounding spaces, whereas the visible lookup
        // below needs them as written.
        EXPECT_EQ(driver.topmostSeenText("筆記本").has_value(), c.seen) << c.name;
        EXPECT_TRUE(driver.topmostVisibleText("  筆記本 ").has_value()) << c.name;
    }
}

TEST(Driver, AControlIsSeenWhileShownAndNotFaded) {
    testhost::TestEngine rig;
    testhost::Driver driver(rig.runtime);
    auto group = rig.runtime.display().newGroup();
    auto box = rig.runtime.native().newTextBox(group, 160, 200, 200, 100);
    box.setText("筆記");
    EXPECT_EQ(driver.seenInputs().size(), 1U);
    group.setAlpha(0.05);
    EXPECT_TRUE(driver.seenInputs().empty());
    // Full alpha comes back before the move, so being off the screen is the only reason left.
    group.setAlpha(1);
    group.setX(-400);
    EXPECT_TRUE(driver.seenInputs().empty());
}

} // namespace
