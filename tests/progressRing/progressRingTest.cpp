/*
 * Tests the ring's arithmetic first, then the ring as drawn. The ring is a fan of 361 wedges, one
 * a degree from 0 to 360; a move walks a counter towards a goal, one wedge a millisecond, and the
 * wedges and, if wanted, the label follow it. Time is the rig's own clock, so advance() fixes how
 * many steps have run. The tests read the result from the display tree, where the discs, the wedge
 * group and the label have a fixed order.
 */
#include "app/progressRing/view/progressRing.h"

#include "app/progressRing/RingNumbers.h"
#include "support/AppRig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(RingNumbers, PictureSizes) {
    // From 100 up the size drops to the hundred below, so 799 takes 700. Sizes from 80 to 99 take
    // 100 and smaller ones 50; 79.6 counts as 80.
    const std::vector<std::pair<double, int>> cases = {
        {1000, 800}, {800, 800},  {799, 700}, {456, 400}, {199, 100}, {100, 100}, {99, 100},
        {80, 100},   {79.6, 100}, {79, 50},   {51, 50},   {50, 50},   {10, 50},
    };
    for (const auto& [size, picture] : cases) {
        EXPECT_EQ(app::ringPictureSize(size), picture) << size;
    }
}

TEST(RingNumbers, GoalsAndPercentages) {
    // The goal is the fraction of 361 rounded up: 0.25 gives 90.25, so 91, and 0.3 gives 108.3, so
    // 109. Fractions outside 0 to 1 are held to that range, and a NaN counts as 0.
    const std::vector<std::pair<double, int>> goals = {
        {0, 0},   {0.25, 91}, {0.3, 109}, {0.5, 181},
        {1, 361}, {1.5, 361}, {-0.2, 0},  {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [fraction, goal] : goals) {
        EXPECT_EQ(app::wedgeGoal(fraction), goal) << fraction;
    }
    // Labels round to the nearest per cent: counter 2 is about 0.55 and reads 1%, while 360 and
    // 361 both read 100%.
    const std::vector<std::pair<int, std::string>> labels = {
        {0, "0%"}, {2, "1%"}, {181, "50%"}, {101, "28%"}, {360, "100%"}, {361, "100%"},
    };
    for (const auto& [counter, label] : labels) {
        EXPECT_EQ(app::percentLabel(counter), label) << counter;
    }
}

struct Ring : ::testing::Test {
    AppRig rig{AppRig::Pictures::app};
    // The rings are put into a group of their own, so that a test can remove the parent instead of
    // the ring.
    engine::Group group = rig.display().newGroup(rig.display().sceneLayer());

    app::ProgressRing make(app::ProgressRingOptions options = {}) {
        return app::newProgressRing(rig.context, group, options);
    }
    app::ProgressRing at(double position, bool sync = false) {
        app::ProgressRingOptions options;
        options.position = position;
        options.syncLabelToProgress = sync;
        return make(options);
    }
    void advance(double ms) { rig.driver.advance(ms); }

    // Looks for the first child that is a group instead of using a fixed index, because a stroke
    // disc moves the other children up by one.
    static engine::Group wedgesOf(const app::ProgressRing& ring) {
        for (std::size_t i = 0; i < ring.numChildren(); ++i) {
            if (ring.child(i).kind() == engine::Kind::group)
                return engine::Group(ring.child(i).node());
        }
        return {};
    }
    // How many wedges are shown; fails when they are not wedges 1 to that number.
    static int shown(const app::ProgressRing& ring) {
        const engine::Group wedges = wedgesOf(ring);
        int count = 0;
        for (std::size_t i = 0; i < wedges.numChildren(); ++i) {
            if (wedges.child(i).isVisible()) {
                // Before wedge i + 1 is counted, exactly i wedges must have been seen. With wedges
                // 1, 2 and 4 shown, the count is 2 at index 3 and the check fails.
                EXPECT_EQ(count, static_cast<int>(i)) << "wedge " << i + 1 << " shown after a gap";
                ++count;
            }
        }
        return count;
    }
    // Wedges are numbered from 1. A shifted fourth corner, by 5 on both axes, makes a wedge
    // overlap its neighbour.
    static bool cornerShifted(const app::ProgressRing& ring, int wedge) {
        const engine::Point corner =
            wedgesOf(ring).child(static_cast<std::size_t>(wedge - 1)).state().vertexOffsets[3];
        return corner.x == 5 && corner.y == 5;
    }
};

TEST_F(Ring, ANewRingWithNoOptions) {
    const app::ProgressRing ring = make();
    const engine::Group wedges = wedgesOf(ring);
    ASSERT_EQ(wedges.numChildren(), 361u);
    EXPECT_EQ(shown(ring), 0);
    const engine::DisplayObject first = wedges.child(0);
    EXPECT_EQ(first.width(), 5);
    // The default radius of 200 plus 10: wedges reach past the disc and the mask trims them.
    EXPECT_EQ(first.height(), 210);
    EXPECT_EQ(first.fillColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(wedges.child(90).rotation(), 90);
    ASSERT_TRUE(wedges.state().mask);
    EXPECT_EQ(wedges.state().mask->file, "ringSrc/mask_400.png");

    // Background disc, wedges, inner disc, label.
    ASSERT_EQ(ring.numChildren(), 4u);
    const engine::DisplayObject background = ring.child(0);
    EXPECT_EQ(background.state().file, "ringSrc/circle_400.png");
    EXPECT_EQ(background.width(), 400);
    EXPECT_EQ(background.fillColor(), (engine::Color{0.5, 0.5, 0.5, 1}));
    const engine::DisplayObject inner = ring.child(2);
    EXPECT_FALSE(inner.isVisible()) << "no depth, no inner disc";
    EXPECT_EQ(inner.width(), 50);
    const engine::Text label(ring.child(3).node());
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(label.wrapWidth(), 10);
    EXPECT_EQ(label.fontSize(), 40);
}

TEST_F(Ring, SizesAreHeldAndPicturesChosenBySize) {
    struct Case {
        double radius;
        double depth;
        double outer;
        std::string mask;
        double maskScale;
        double inner;
        bool innerShown;
    };
    // The diameter is held between 50 and 800, and the mask is scaled to fit it: 456 uses the 400
    // picture at 1.14. The inner disc is the unheld diameter times the depth, at least 50 but with
    // no upper limit here, so depth 3 gives 600. Depth 0.01 would give 2, so the disc is held at
    // 50 and stays hidden.
    const std::vector<Case> cases = {
        {500, 0.5, 800, "ringSrc/mask_800.png", 1, 500,
         true}, // the inner size from the diameter before it is held
        {10, 0, 50, "ringSrc/mask_50.png", 1, 50, false},
        {228, 0.5, 456, "ringSrc/mask_400.png", 1.14, 228, true},
        {99.5, 0.8, 199, "ringSrc/mask_100.png", 1.99, 159.2, true},
        {100, 3, 200, "ringSrc/mask_200.png", 1, 600, true},
        {100, 0.01, 200, "ringSrc/mask_200.png", 1, 50, false},
    };
    for (const Case& c : cases) {
        app::ProgressRingOptions options;
        options.radius = c.radius;
        options.ringDepth = c.depth;
        const app::ProgressRing ring = make(options);
        EXPECT_DOUBLE_EQ(ring.child(0).width(), c.outer) << c.radius;
        const auto& mask = wedgesOf(ring).state().mask;
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->file, c.mask) << c.radius;
        EXPECT_DOUBLE_EQ(mask->xScale, c.maskScale) << c.radius;
        EXPECT_DOUBLE_EQ(mask->yScale, c.maskScale) << c.radius;
        EXPECT_DOUBLE_EQ(ring.child(2).width(), c.inner) << c.radius << " depth " << c.depth;
        EXPECT_EQ(ring.child(2).isVisible(), c.innerShown) << c.radius << " depth " << c.depth;
        EXPECT_DOUBLE_EQ(wedgesOf(ring).child(0).height(), c.radius + 10)
            << "wedges follow the radius as given";
        ring.removeSelf();
    }
}

TEST_F(Ring, AStrokeDiscLiesLowest) {
    app::ProgressRingOptions options;
    options.radius = 100;
    options.strokeWidth = 6;
    const app::ProgressRing plain = make(options);
    // The diameter of 200 plus the stroke width of 6, which leaves a rim of 3 all round.
    EXPECT_EQ(plain.child(0).width(), 206);
    EXPECT_EQ(plain.child(0).fillColor(), options.bgColor)
        << "the outline takes the background colour by default";
    options.strokeColor = engine::Color{1, 0, 0, 1};
    const app::ProgressRing red = make(options);
    EXPECT_EQ(red.child(0).fillColor(), (engine::Color{1, 0, 0, 1}));
    // With the stroke disc at index 0, the background disc has moved to index 1.
    EXPECT_EQ(red.child(1).width(), 200);
}

TEST_F(Ring, StartsShowingTheFractionRoundedUp) {
    const std::vector<std::pair<double, int>> cases = {{0, 0}, {0.3, 109}, {0.5, 181}, {1, 361}, {2, 361}};
    for (const auto& [position, wedges] : cases) {
        const app::ProgressRing ring = at(position);
        EXPECT_EQ(shown(ring), wedges) << position;
        // Wedge 0 does not exist, so the neighbour check needs at least two wedges.
        if (wedges > 1) {
            EXPECT_TRUE(cornerShifted(ring, wedges - 1)) << position;
            EXPECT_FALSE(cornerShifted(ring, wedges)) << "the last shown wedge keeps its plain corner";
        }
        ring.removeSelf();
    }
}

TEST_F(Ring, StepsUpAndDownOneWedgeAMillisecond) {
    const app::ProgressRing ring = at(0, true);
    int completed = 0;
    app::RingProgressOptions options;
    options.onComplete = [&completed] { ++completed; };
    ring.progress(1, options);
    advance(100);
    // After n milliseconds the counter is n and the wedges below it are shown, here 99 for counter
    // 100.
    EXPECT_EQ(shown(ring), 99);
    EXPECT_EQ(ring.getLabel(), "28%") << "the label follows the counter";
    advance(260);
    EXPECT_EQ(completed, 0);
    // The goal for 1 is 361, so 100 + 260 steps are one short and this millisecond completes the
    // move.
    advance(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(shown(ring), 360);
    EXPECT_EQ(ring.getLabel(), "100%");
    EXPECT_EQ(ring.getProgress(), ring.getLabel());
    EXPECT_TRUE(cornerShifted(ring, 360)) << "at arrival the last wedge overlaps the next";
    advance(1000);
    EXPECT_EQ(completed, 1) << "the step timer ends at arrival";

    ring.progress(0, options);
    advance(1000);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(shown(ring), 0);
    EXPECT_EQ(ring.getLabel(), "0%");
}

TEST_F(Ring, ArrivesShowingTheWedgesBelowTheGoal) {
    struct Case {
        double from;
        double to;
        int wedges;
    };
    // A move ends with one wedge fewer than a ring built at the same fraction: 0.3 has the goal
    // 109 and shows 108, while a new ring shows 109. For 0.31 the goal is 111.91 rounded up to
    // 112. The longest move here takes 361 steps, within the 400 allowed.
    const std::vector<Case> cases = {
        {0.5, 0.25, 90}, {0.25, 0.5, 180}, {0, 0.3, 108}, {1, 0, 0}, {0.3, 0.31, 111}};
    for (const Case& c : cases) {
        const app::ProgressRing ring = at(c.from);
        bool done = false;
        app::RingProgressOptions options;
        options.onComplete = [&done] { done = true; };
        ring.progress(c.to, options);
        advance(400);
        EXPECT_TRUE(done) << c.from << " to " << c.to;
        EXPECT_EQ(shown(ring), c.wedges) << c.from << " to " << c.to;
        ring.removeSelf();
    }
}

TEST_F(Ring, AMoveToWhereItStandsDoesNothing) {
    const app::ProgressRing ring = at(0.5);
    int completed = 0;
    app::RingProgressOptions options;
    options.onComplete = [&completed] { ++completed; };
    // The goal equals the counter, so onComplete is not called; a caller must not wait for it
    // after such a move. The ring also keeps its 181 wedges and does not drop to the 180 of an
    // arrival.
    ring.progress(0.5, options);
    advance(500);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(shown(ring), 181);

    ring.progress(0.25, options);
    advance(500);
    ASSERT_EQ(completed, 1);
    ring.progress(0.25, options);
    advance(500);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(shown(ring), 90);
}

TEST_F(Ring, WaitsForTheDelay) {
    const app::ProgressRing ring = at(0);
    app::RingProgressOptions options;
    options.delay = 200;
    ring.progress(1, options);
    advance(200);
    EXPECT_EQ(shown(ring), 0);
    // The first step falls one millisecond after the delay, so 11 more bring the counter to 11 and
    // show 10 wedges.
    advance(11);
    EXPECT_EQ(shown(ring), 10);
}

TEST_F(Ring, PauseHoldsAndResumeContinuesOnTheClock) {
    const app::ProgressRing ring = at(0);
    bool done = false;
    app::RingProgressOptions options;
    options.onComplete = [&done] { done = true; };
    ring.progress(1, options);
    advance(51);
    ASSERT_EQ(shown(ring), 50);
    ring.pause();
    EXPECT_EQ(shown(ring), 51) << "pausing draws the wedges up to the counter, one ahead of the step";
    advance(5000);
    EXPECT_EQ(shown(ring), 51);
    EXPECT_FALSE(done);
    ring.resume();
    advance(30);
    EXPECT_EQ(shown(ring), 80);
    // 51 steps before the pause, 30 after it and these 280 make the 361 of a full ring; the 5000
    // spent paused count for nothing.
    advance(280);
    EXPECT_TRUE(done);
    EXPECT_EQ(shown(ring), 360);
}

TEST_F(Ring, PauseAlsoHoldsTheDelay) {
    const app::ProgressRing ring = at(0);
    app::RingProgressOptions options;
    options.delay = 100;
    ring.progress(1, options);
    advance(60);
    ring.pause();
    advance(1000);
    ring.resume();
    advance(40);
    EXPECT_EQ(shown(ring), 0) << "40 of the delay were left";
    // The remaining 40 of the delay are used up above, so these 21 are all steps.
    advance(21);
    EXPECT_EQ(shown(ring), 20);
}

TEST_F(Ring, StopEndsTheMoveWhereItStands) {
    const app::ProgressRing ring = at(0);
    bool done = false;
    app::RingProgressOptions options;
    options.onComplete = [&done] { done = true; };
    ring.progress(1, options);
    advance(41);
    ring.stop();
    advance(1000);
    EXPECT_FALSE(done);
    EXPECT_EQ(shown(ring), 41) << "stopping draws the wedges up to the counter";

    // Starts from counter 41, so reaching the goal of 181 takes 140 steps.
    ring.progress(0.5, options);
    advance(1000);
    EXPECT_TRUE(done) << "the next move starts where the last one stopped";
    EXPECT_EQ(shown(ring), 180);
}

TEST_F(Ring, ResetReturnsToTheStart) {
    app::ProgressRingOptions start;
    start.position = 0.3;
    start.label = "開始";
    start.syncLabelToProgress = true;
    const app::ProgressRing ring = make(start);
    ring.progress(1);
    advance(100);
    // Makes sure the move has replaced the label, since otherwise the check after reset() would
    // prove nothing.
    ASSERT_NE(ring.getLabel(), "開始");
    ring.reset();
    // The starting label comes back even with syncing on, not the percentage of the starting
    // position.
    EXPECT_EQ(ring.getLabel(), "開始");
    EXPECT_EQ(shown(ring), 109);
    advance(1000);
    EXPECT_EQ(shown(ring), 109) << "the move was cancelled";
}

TEST_F(Ring, LabelSyncCanBeSwitched) {
    const app::ProgressRing ring = at(0);
    ring.setLabel("讀取中");
    ring.progress(0.5);
    advance(50);
    EXPECT_EQ(ring.getLabel(), "讀取中") << "sync starts off";
    ring.setSyncLabelToProgress(true);
    advance(50);
    EXPECT_EQ(ring.getLabel(), app::percentLabel(ring.counter()));
    ring.setSyncLabelToProgress(false);
    advance(500);
    // Switched off, the label keeps its last percentage while the counter runs on to 181. It was
    // taken at about 100 steps, and 101 reads 28% as well.
    EXPECT_EQ(ring.getLabel(), app::percentLabel(101));
}

TEST_F(Ring, EachRingHasATagOfItsOwn) {
    const app::ProgressRing first = at(0);
    const app::ProgressRing second = at(0);
    EXPECT_EQ(first.tag(), "ringProgress_2");
    EXPECT_EQ(second.tag(), "ringProgress_3");
    first.progress(0.1);
    second.progress(0.1);
    advance(10);
    first.pause();
    advance(100);
    // The counter was 10 with 9 wedges shown, and pausing draws the tenth. The other ring runs on
    // to its goal of 37 and shows 36.
    EXPECT_EQ(shown(first), 10);
    EXPECT_EQ(shown(second), 36) << "pausing one ring leaves the other running";
}

TEST_F(Ring, ItsTimersDieWithItsGroup) {
    const app::ProgressRing ring = at(0);
    bool done = false;
    app::RingProgressOptions options;
    options.onComplete = [&done] { done = true; };
    ring.progress(1, options);
    advance(10);
    // Removes the parent while a move is running, so the ring must stop its timers without being
    // removed directly itself.
    group.removeSelf();
    advance(1000);
    EXPECT_FALSE(done);
    EXPECT_FALSE(rig.engine.runtime.timers().nextDue(rig.engine.clock.millisSinceLaunch()))
        << "nothing left running";
    ring.progress(0);
    ring.resume();
    advance(1000);
    EXPECT_FALSE(rig.engine.runtime.timers().nextDue(rig.engine.clock.millisSinceLaunch()))
        << "a removed ring starts nothing";
}

TEST_F(Ring, TheFirstRingReseedsTheRandomNumbers) {
    rig.engine.clock.setEpochSeconds(1'700'000'000);
    engine::Random expected(1'700'000'000);
    // The clock is set before the ring is made, because its seconds become the seed. Seeding with
    // 1 here makes sure the match below can come only from the ring's own seeding.
    rig.engine.runtime.random().seed(1);
    at(0);
    EXPECT_EQ(rig.engine.runtime.random().integer(1000000), expected.integer(1000000));
    rig.engine.runtime.random().seed(1);
    engine::Random unseeded(1);
    // The sequence of seed 1 continues undisturbed, so a later ring neither seeds nor draws a
    // number while being made.
    at(0);
    EXPECT_EQ(rig.engine.runtime.random().integer(1000000), unseeded.integer(1000000)) << "only the first";
}

} // namespace
