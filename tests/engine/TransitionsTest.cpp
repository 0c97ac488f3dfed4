/*
 * Runs transitions on the test engine's hand-advanced clock and checks property values at chosen
 * moments. The tests start them with to(), move time with runtime.loop(), then read the object
 * back, so results depend on simulated milliseconds and not on real waiting. Callbacks write into
 * locals of the test, which shows whether and when a completion ran. Together they cover easing,
 * delay, completion, cancelling, pausing, removal, custom properties and chaining.
 */
#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>

namespace {

using engine::Easing;
using engine::TransitionOptions;

struct TransitionsTest : ::testing::Test {
    // The members below are all reached through rig, and members are initialised in declaration
    // order, so rig must stay first.
    testhost::TestEngine rig;
    engine::Runtime& runtime = rig.runtime;
    engine::Transitions& transitions = runtime.transitions();
    engine::DisplayObject rect = runtime.display().newRect({}, 0, 0, 10, 10);

    static TransitionOptions timed(double time, Easing easing = Easing::linear, double delay = 0) {
        TransitionOptions options;
        options.time = time;
        options.easing = easing;
        options.delay = delay;
        return options;
    }
};

TEST_F(TransitionsTest, ValuesAtTimesFollowTheEasing) {
    struct Case {
        // With t = at / 1000, inQuad is t * t, so 250 gives 0.0625 and x 6.25. outQuad is 1 - (1 -
        // t)², so 250 gives 1 - 0.5625 and x 43.75. inOutQuad is 2 * t * t up to the middle and
        // mirrored after it, so 250 gives 12.5 and 750 gives 87.5.
        Easing easing;
        double at;
        double expected; // x going from 0 to 100 over 1000 ms
    };
    const Case cases[] = {
        {Easing::linear, 250, 25},      {Easing::linear, 1000, 100},  {Easing::inQuad, 500, 25},
        {Easing::inQuad, 250, 6.25},    {Easing::outQuad, 500, 75},   {Easing::outQuad, 250, 43.75},
        {Easing::inOutQuad, 250, 12.5}, {Easing::inOutQuad, 500, 50}, {Easing::inOutQuad, 750, 87.5},
    };
    for (const Case& c : cases) {
        // An engine per case keeps the clock and the running transitions of one case out of the
        // next.
        testhost::TestEngine fresh;
        auto object = fresh.runtime.display().newRect({}, 0, 0, 10, 10);
        fresh.runtime.transitions().to(object, {{"x", 100}}, timed(1000, c.easing));
        fresh.runtime.loop().advance(c.at);
        EXPECT_NEAR(object.x(), c.expected, 1e-9)
            << "easing " << static_cast<int>(c.easing) << " at " << c.at;
    }
}

TEST_F(TransitionsTest, SeveralPropertiesDelayAndOneCompletionAtTheEnd) {
    rect.setAlpha(1);
    int completions = 0;
    double alphaAtCompletion = -1;
    // The values move from 100 ms to 500 ms. The advances below stop at 100 (start), 300 (halfway:
    // alpha 0.5, xScale 1 + 2 * 0.5 = 2) and 500 (end).
    auto options = timed(400, Easing::linear, 100);
    options.onComplete = [&] {
        ++completions;
        // Reading alpha inside the callback proves that final values are set before onComplete
        // runs.
        alphaAtCompletion = rect.alpha();
    };
    transitions.to(rect, {{"alpha", 0}, {"xScale", 3}}, options);
    rect.setX(5); // changes before the delay ends are kept: start values are read when it begins
    runtime.loop().advance(100);
    EXPECT_DOUBLE_EQ(rect.alpha(), 1);
    runtime.loop().advance(200);
    EXPECT_DOUBLE_EQ(rect.alpha(), 0.5);
    EXPECT_DOUBLE_EQ(rect.xScale(), 2);
    EXPECT_EQ(completions, 0);
    runtime.loop().advance(200);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(alphaAtCompletion, 0);
    EXPECT_DOUBLE_EQ(rect.xScale(), 3);
    runtime.loop().advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionsTest, ZeroTimeCompletesAfterTheRunningHandler) {
    bool done = false;
    // Starting from a posted handler lets the checks inside it run before the loop regains
    // control, so they show that even a time of 0 changes nothing at once.
    runtime.loop().post([&] {
        auto options = timed(0);
        options.onComplete = [&] { done = true; };
        transitions.to(rect, {{"y", 42}}, options);
        EXPECT_DOUBLE_EQ(rect.y(), 0);
        EXPECT_FALSE(done);
    });
    runtime.loop().runUntilIdle();
    EXPECT_DOUBLE_EQ(rect.y(), 42);
    EXPECT_TRUE(done);
}

TEST_F(TransitionsTest, CancelByObjectAndTagStopsWithoutCompleting) {
    auto other = runtime.display().newRect({}, 0, 0, 10, 10);
    int completions = 0;
    auto options = timed(1000);
    options.onComplete = [&] { ++completions; };
    options.tag = "fade";
    transitions.to(rect, {{"x", 100}}, options);
    transitions.to(other, {{"x", 100}}, options);
    runtime.loop().advance(500);
    transitions.cancel(rect);
    runtime.loop().advance(100);
    // rect keeps its value from 500 ms while other goes on to 60: cancelling by object spares a
    // transition that shares the tag.
    EXPECT_DOUBLE_EQ(rect.x(), 50);
    EXPECT_DOUBLE_EQ(other.x(), 60);
    transitions.cancelTag("fade");
    runtime.loop().advance(1000);
    EXPECT_DOUBLE_EQ(other.x(), 60);
    EXPECT_EQ(completions, 0);
}

TEST_F(TransitionsTest, PauseAndResumeShiftTheRest) {
    const auto id = transitions.to(rect, {{"x", 100}}, timed(1000));
    runtime.loop().advance(300);
    transitions.pause(id);
    // Paused time does not count: 300 ms before and 200 ms after make 500 of 1000, so x is 50, and
    // 500 more finish it.
    runtime.loop().advance(2000);
    EXPECT_DOUBLE_EQ(rect.x(), 30);
    transitions.resume(id);
    runtime.loop().advance(200);
    EXPECT_DOUBLE_EQ(rect.x(), 50);
    runtime.loop().advance(500);
    EXPECT_DOUBLE_EQ(rect.x(), 100);
    EXPECT_FALSE(transitions.isActive(id));
}

TEST_F(TransitionsTest, RemovedObjectStopsItsTransitionSilently) {
    auto group = runtime.display().newGroup();
    auto child = runtime.display().newRect(group, 0, 0, 10, 10);
    bool completed = false;
    auto options = timed(200);
    options.onComplete = [&] { completed = true; };
    transitions.to(child, {{"x", 100}}, options);
    runtime.loop().advance(100);
    // The child goes with its parent, halfway through its 200 ms.
    group.removeSelf();
    runtime.loop().advance(500);
    EXPECT_FALSE(completed);
    EXPECT_DOUBLE_EQ(child.x(), 50); // its last value stays readable
}

TEST_F(TransitionsTest, WidgetPropertiesAnimateLikeBuiltInOnes) {
    double offset = 0;
    rect.defineProperty(
        "scrollY", [&] { return offset; }, [&](double value) { offset = value; });
    transitions.to(rect, {{"scrollY", -200}}, timed(200));
    runtime.loop().advance(100);
    EXPECT_DOUBLE_EQ(offset, -100);
    runtime.loop().advance(100);
    EXPECT_DOUBLE_EQ(offset, -200);
}

TEST_F(TransitionsTest, CompletionMayChainANewTransitionOnTheSameObject) {
    auto first = timed(100);
    first.onComplete = [&] { transitions.to(rect, {{"x", 0}}, timed(100)); };
    transitions.to(rect, {{"x", 100}}, first);
    // The chained transition counts from the end of the first at 100 ms, not from the end of this
    // advance, so at 150 ms x is halfway back.
    runtime.loop().advance(150);
    EXPECT_DOUBLE_EQ(rect.x(), 50);
    runtime.loop().advance(50);
    EXPECT_DOUBLE_EQ(rect.x(), 0);
}

} // namespace
