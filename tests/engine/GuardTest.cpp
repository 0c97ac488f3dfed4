/*
 * Checks the lifetimes that keep a stored callback from running once its owner is gone. A guard or
 * a display object hands out lifetimes, and a callback wrapped by either one goes quiet when that
 * owner ends. The tests keep the wrapped callback or the lifetime, end the owner, then ask again.
 */
#include "engine/Guard.h"

#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Guard, WrappedCallbacksRunWhileTheGuardLivesAndFallSilentAfter) {
    std::vector<std::string> calls;
    std::function<void(const std::string&)> later;
    std::function<bool(int)> listener;
    {
        // Both callbacks are declared outside this block, so they outlive the guard and can still
        // be called after its destructor has run.
        engine::Guard guard;
        later = guard.wrap([&](const std::string& what) { calls.push_back(what); });
        listener = guard.wrap([](int value) { return value > 0; });
        later("while alive");
        EXPECT_TRUE(listener(1));
    }
    later("after");
    EXPECT_EQ(calls, std::vector<std::string>{"while alive"});
    // A dropped listener lets the event go on.
    EXPECT_FALSE(listener(1));
}

TEST(Guard, EndingDropsEveryLifetimeTakenAndEveryOneTakenLater) {
    engine::Guard guard;
    const engine::Lifetime before = guard.lifetime();
    int runs = 0;
    auto count = guard.wrap([&runs] { ++runs; });
    count();
    guard.end();
    count();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(before.alive());
    EXPECT_FALSE(guard.lifetime().alive());
    // An ended guard still gives a lifetime with an owner. That matters because a lifetime without
    // an owner counts as alive.
    EXPECT_TRUE(guard.lifetime().hasOwner());
}

TEST(Guard, ALifetimeWithoutOwnerNeverEnds) {
    const engine::Lifetime none;
    EXPECT_FALSE(none.hasOwner());
    EXPECT_TRUE(none.alive());
}

TEST(Guard, ADisplayObjectsLifetimeEndsWhenItOrAGroupAroundItIsRemoved) {
    testhost::TestEngine rig;
    auto& display = rig.runtime.display();
    auto outer = display.newGroup();
    auto inner = display.newGroup(outer);
    auto rect = display.newRect(inner, 0, 0, 10, 10);
    const engine::Lifetime ofRect = rect.lifetime();
    const engine::Lifetime ofInner = inner.lifetime();
    int answers = 0;
    auto onAnswer = ofRect.wrap([&answers](int) { ++answers; });
    onAnswer(1);
    EXPECT_TRUE(ofRect.alive());
    // Removing outer takes inner and rect with it, so the second answer is swallowed and the count
    // stays at 1.
    outer.removeSelf();
    onAnswer(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ofRect.alive());
    EXPECT_FALSE(ofInner.alive());
    // Asked after the removal, and of an object born into a removed group.
    EXPECT_FALSE(rect.lifetime().alive());
    EXPECT_FALSE(display.newRect(inner, 0, 0, 1, 1).lifetime().alive());
    // An empty handle owns nothing.
    EXPECT_FALSE(engine::DisplayObject().lifetime().hasOwner());
}

} // namespace
