#include "engine/time/EventLoop.h"

#include "engine/time/Clock.h"

#include <gtest/gtest.h>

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
    loop.runUntilIdle();
    EXPECT_GT(runs, 1);
    const auto id = loop.addPoller([] {});
    loop.removePoller(id);
}

TEST(Clock, VirtualCalendarFollowsTheAdvancedTime) {
    struct Case {
        std::int64_t epoch;
        engine::LocalDateTime expected;
    };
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
    clock.moveTo(3'600'500);
    EXPECT_EQ(clock.epochSeconds(), 1717171717 + 3600);
    EXPECT_EQ(clock.localTime().day, 1); // 01:08 the next day in UTC+8
    EXPECT_EQ(clock.localTime().hour, 1);
    clock.moveTo(10); // never backwards
    EXPECT_DOUBLE_EQ(clock.millisSinceLaunch(), 3'600'500);
}

} // namespace
