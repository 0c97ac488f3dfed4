#include "hosts/test/Driver.h"

#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>

namespace {

TEST(Driver, HoldTakesTheTimeAndTheTopmostOfEqualTextsIsTapped) {
    testhost::TestEngine rig;
    auto& display = rig.runtime.display();
    testhost::Driver driver(rig.runtime);
    std::vector<std::string> log;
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
    EXPECT_TRUE(driver.pressKey("back"));
    EXPECT_FALSE(driver.pressKey("volumeUp"));
    EXPECT_EQ(phases, (std::vector<std::string>{"back down", "back up", "volumeUp down", "volumeUp up"}));
}

} // namespace
