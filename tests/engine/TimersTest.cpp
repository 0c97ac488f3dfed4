/*
 * Checks timers against the test loop's clock, which moves only when a test advances it. Timers
 * are started through the runtime, the loop is advanced by exact amounts, and counters or a log
 * stamped with the loop time show what fired and when. Repeats, pausing, tags, owners and zero
 * delays are covered.
 */
#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>

namespace {

using engine::TimerEvent;
using engine::TimerOptions;

struct TimersTest : ::testing::Test {
    testhost::TestEngine rig;
    engine::Runtime& runtime = rig.runtime;
    engine::Timers& timers = runtime.timers();
    std::vector<std::string> log;

    void note(std::string what) {
        // The clock value is cut to whole milliseconds, so the expected lines can be written as
        // plain text such as "100 a".
        log.push_back(std::to_string(static_cast<int>(runtime.loop().now())) + " " + what);
    }
};

TEST_F(TimersTest, FireInTimeOrderIncludingTimersStartedByTimers) {
    timers.performWithDelay(300, [&](const TimerEvent&) { note("c"); });
    timers.performWithDelay(100, [&](const TimerEvent&) {
        note("a");
        // Due at 250, between the others: must fire before "c" although started later.
        timers.performWithDelay(150, [&](const TimerEvent&) { note("b"); });
    });
    timers.performWithDelay(300, [&](const TimerEvent&) { note("d"); }); // same moment: start order
    runtime.loop().advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"100 a", "250 b", "300 c", "300 d"}));
}

TEST_F(TimersTest, IterationsCountAndForeverUntilCancelled) {
    TimerOptions three;
    three.iterations = 3;
    std::vector<int> counts;
    timers.performWithDelay(
        100, [&](const TimerEvent& e) { counts.push_back(e.count); }, three);

    TimerOptions forever;
    forever.iterations = engine::kForever;
    int ticks = 0;
    timers.performWithDelay(
        50,
        [&](const TimerEvent& e) {
            // The timer cancels itself from inside its own callback, using the handle in the
            // event. The remaining time would allow about 40 ticks, but the count stops at 5.
            if (++ticks == 5) {
                timers.cancel(e.timer);
            }
        },
        forever);

    runtime.loop().advance(2000);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ticks, 5);
    // Nothing is due any more, so neither the timer that ran out nor the cancelled one left an
    // entry in the loop.
    EXPECT_FALSE(runtime.loop().nextDue().has_value());
}

TEST_F(TimersTest, PauseKeepsTheRemainingTimeAndResumeGoesOn) {
    const auto id = timers.performWithDelay(1000, [&](const TimerEvent&) { note("fired"); });
    // After 400 of 1000 ms, 600 remain. The pause lasts until 5400, so the timer is due at 6000:
    // advancing 599 is still too early, and one more millisecond fires it.
    runtime.loop().advance(400);
    timers.pause(id);
    runtime.loop().advance(5000);
    EXPECT_TRUE(log.empty());
    timers.resume(id);
    runtime.loop().advance(599);
    EXPECT_TRUE(log.empty());
    runtime.loop().advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"6000 fired"});
}

TEST_F(TimersTest, TagsCancelPauseAndResumeTogether) {
    TimerOptions tagged;
    tagged.tag = "quiz";
    tagged.iterations = engine::kForever;
    int tagCount = 0;
    int otherCount = 0;
    timers.performWithDelay(
        100, [&](const TimerEvent&) { ++tagCount; }, tagged);
    timers.performWithDelay(
        100, [&](const TimerEvent&) { ++tagCount; }, tagged);
    TimerOptions other;
    other.iterations = engine::kForever;
    timers.performWithDelay(
        100, [&](const TimerEvent&) { ++otherCount; }, other);

    // All three timers fire at 100. During the pause the untagged one goes on at 200, 300 and 400,
    // giving 4 against 2.
    runtime.loop().advance(100);
    timers.pauseTag("quiz");
    runtime.loop().advance(300);
    EXPECT_EQ(tagCount, 2);
    EXPECT_EQ(otherCount, 4);
    timers.resumeTag("quiz");
    // Both tagged timers fire once more at 500. After the cancel the untagged one alone runs on to
    // 1000, ending at 10.
    runtime.loop().advance(100);
    EXPECT_EQ(tagCount, 4);
    timers.cancelTag("quiz");
    runtime.loop().advance(500);
    EXPECT_EQ(tagCount, 4);
    EXPECT_EQ(otherCount, 10);
}

TEST_F(TimersTest, TimerOwnedByAGroupDiesWithItOrWithAnEnclosingGroup) {
    auto outer = runtime.display().newGroup();
    auto inner = runtime.display().newGroup(outer);
    TimerOptions owned;
    // The timer belongs to the inner group, while the test removes the outer one, so the end has
    // to travel down through the nesting.
    owned.owner = inner.lifetime();
    owned.iterations = engine::kForever;
    int ticks = 0;
    const auto id = timers.performWithDelay(
        100, [&](const TimerEvent&) { ++ticks; }, owned);
    runtime.loop().advance(250);
    EXPECT_EQ(ticks, 2);
    outer.removeSelf();
    // The timer is already inactive before the clock moves again, so it does not wait for its next
    // due time to notice.
    EXPECT_FALSE(timers.isActive(id));
    runtime.loop().advance(1000);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimersTest, ZeroDelayRunsAfterTheRunningHandlerAndRepeatingZeroCannotSpin) {
    // Starting the timer inside a running handler shows that even a delay of 0 does not call back
    // on the spot: the handler's own line comes first.
    runtime.loop().post([&] {
        timers.performWithDelay(0, [&](const TimerEvent&) { note("timer"); });
        note("handler end");
    });
    TimerOptions forever;
    forever.iterations = engine::kForever;
    int spins = 0;
    timers.performWithDelay(
        0, [&](const TimerEvent&) { ++spins; }, forever);
    // This returns although a repeating timer with no delay is pending; if each repeat counted as
    // work at the same instant, the loop would never become idle.
    runtime.loop().runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"0 handler end", "0 timer"}));
    runtime.loop().advance(10);
    EXPECT_EQ(spins, 10); // once per millisecond at most
}

} // namespace
