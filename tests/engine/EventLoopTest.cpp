/*
 * Checks the order of work in the event loop, that transitions and timers keep up on a real clock,
 * and the calendar arithmetic behind local time. The loop tests use a virtual clock where only
 * order matters. The real-clock test builds a whole runtime and drives it in three ways, since
 * each has to reach the same end.
 */
#include "engine/time/EventLoop.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "hosts/test/TestHost.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(EventLoop, ATaskPostedByATaskRunsInTheNextTurnAfterThePollers) {
    engine::VirtualClock clock;
    engine::EventLoop loop(clock);
    std::vector<std::string> log;
    loop.addPoller([&] { log.push_back("poll"); });
    loop.post([&] {
        log.push_back("first");
        loop.post([&] { log.push_back("second"); });
    });
    // A turn calls the pollers first, then runs the tasks that were already waiting. What a task
    // posts in the meantime is left for the next turn, so "second" is still missing here.
    loop.runTurn();
    EXPECT_EQ(log, (std::vector<std::string>{"poll", "first"}));
    loop.runTurn();
    EXPECT_EQ(log, (std::vector<std::string>{"poll", "first", "poll", "second"}));
}

TEST(EventLoop, RunUntilIdleStopsAtATaskThatKeepsPostingItself) {
    engine::VirtualClock clock;
    engine::EventLoop loop(clock);
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        loop.post(again);
    };
    loop.post(again);
    // The task never lets the queue run empty, so the call returns only because the loop limits
    // itself. More than one run shows that it did follow the reposted task.
    loop.runUntilIdle();
    EXPECT_GT(runs, 1);
    const auto id = loop.addPoller([] {});
    loop.removePoller(id);
}

// On the device's clock time moves between every two readings, so a due check that reads the
// time again can miss its moment for good.
TEST(EventLoop, OnARealClockTransitionsRunToTheirEndAndTimersKeepFiring) {
    struct Case {
        const char* name;
        std::function<void(engine::EventLoop&)> drive; // a little real time, run as a host runs it
    };
    const Case cases[] = {
        {"a frame every 2 ms",
         [](engine::EventLoop& loop) {
             std::this_thread::sleep_for(std::chrono::milliseconds(2));
             loop.runUntilIdle();
         }},
        {"turns one by one", [](engine::EventLoop& loop) { loop.runTurn(); }},
        {"advance", [](engine::EventLoop& loop) { loop.advance(20); }},
    };
    for (const Case& c : cases) {
        testhost::TestHost host;
        engine::RealClock clock;
        engine::Console console([](std::string_view) {});
        engine::Runtime runtime(host, clock, console);
        auto rect = runtime.display().newRect({}, 0, 0, 10, 10);

        int fadeEnds = 0;
        int slideEnds = 0;
        int ticks = 0;
        engine::TransitionOptions slide;
        slide.time = 100;
        slide.onComplete = [&] { ++slideEnds; };
        engine::TransitionOptions fade;
        fade.time = 300;
        // The slide starts only from the end of the fade, so a lost completion would also leave x
        // short of 100. Together they need at least 300 + 100 ms, the 400 checked below.
        fade.onComplete = [&] {
            ++fadeEnds;
            runtime.transitions().to(rect, {{"x", 100}}, slide);
        };
        runtime.transitions().to(rect, {{"alpha", 0}}, fade);
        engine::TimerOptions forever;
        forever.iterations = engine::kForever;
        runtime.timers().performWithDelay(
            50, [&](const engine::TimerEvent&) { ++ticks; }, forever);

        const double started = clock.millisSinceLaunch();
        const auto elapsed = [&] { return clock.millisSinceLaunch() - started; };
        // When the last drive began: every timer due by then has fired, however long this thread
        // is held up afterwards.
        double lastDriven = 0;
        // The cap of 5000 ms turns a transition that never ends into a failed check instead of a
        // hang.
        while (slideEnds == 0 && elapsed() < 5000) {
            lastDriven = elapsed();
            c.drive(runtime.loop());
        }
        const double lasted = elapsed();
        EXPECT_DOUBLE_EQ(rect.alpha(), 0) << c.name;
        EXPECT_DOUBLE_EQ(rect.x(), 100) << c.name;
        EXPECT_EQ(fadeEnds, 1) << c.name;
        EXPECT_EQ(slideEnds, 1) << c.name;
        EXPECT_GE(lasted, 400) << c.name;
        // A repeating timer catches up on every period that passed.
        EXPECT_GE(ticks, int(lastDriven / 50) - 1) << c.name;
        // In the 400 ms that the transitions take at least, a period of 50 ms fits 8 times; one
        // tick fewer is allowed.
        EXPECT_GE(ticks, 7) << c.name;
    }
}

TEST(Clock, VirtualCalendarFollowsTheAdvancedTime) {
    struct Case {
        std::int64_t epoch;
        engine::LocalDateTime expected;
    };
    // The last field is the weekday, with Thursday as 4 for the first day of 1970. The case of -1
    // needs rounding down: cutting towards zero would put it in 1970 instead of the last second of
    // 1969.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 4}},
        {951782400, {2000, 2, 29, 0, 0, 0, 2}}, // leap day
        {1717171717, {2024, 5, 31, 16, 8, 37, 5}},
        {-1, {1969, 12, 31, 23, 59, 59, 3}},
    };
    for (const Case& c : cases) {
        const auto got = engine::calendarOf(c.epoch);
        EXPECT_EQ(std::tie(got.year, got.month, got.day, got.hour, got.minute, got.second, got.weekday),
                  std::tie(c.expected.year, c.expected.month, c.expected.day, c.expected.hour,
                           c.expected.minute, c.expected.second, c.expected.weekday))
            << c.epoch;
    }
    engine::VirtualClock clock(1717171717);
    clock.setUtcOffsetMinutes(8 * 60);
    // The half second is dropped from the epoch seconds, leaving 3600 more. The start is 16:08 in
    // UTC, so one hour on and eight hours of offset give 01:08 on 1 June.
    clock.moveTo(3'600'500);
    EXPECT_EQ(clock.epochSeconds(), 1717171717 + 3600);
    EXPECT_EQ(clock.localTime().day, 1); // 01:08 the next day in UTC+8
    EXPECT_EQ(clock.localTime().hour, 1);
    clock.moveTo(10); // never backwards
    EXPECT_DOUBLE_EQ(clock.millisSinceLaunch(), 3'600'500);
}

} // namespace
