/*
 * Opens the achievement scene in the test rig and checks what it draws from the stored counters
 * and what it writes back. A test sets the usage time and the answer counts first and enters the
 * scene afterwards; the helpers then read texts, colours and widths from the drawn objects by
 * their ids. Rows run from 1 to 3 and milestones from 1 to 5 in those ids. The key files show that
 * the reward sum and the usage time are saved while the counters stay as they were.
 */
#include "app/StoredKeys.h"
#include "support/PageRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace keys = app::keys;

struct Achievements : ::testing::Test {
    PageRig rig;

    // Leaves the scene and enters it again, so the checks that follow also cover a repeated
    // opening.
    void visit() {
        rig.go("achievement");
        rig.go("first");
        rig.go("achievement");
    }
    // A missing or doubled id fails the expectation, and a missing one gives back a blank object,
    // so that the test can go on without reading the front of an empty list.
    testhost::FoundObject withId(const std::string& id) const {
        const auto found = rig.driver.findId(id);
        EXPECT_EQ(found.size(), 1U) << id;
        return found.empty() ? testhost::FoundObject{} : found.front();
    }
    std::string value(int row) const { return withId("value" + std::to_string(row)).text; }
    // A milestone counts as reached when its fill is exactly the theme colour held in the state at
    // full opacity. A test that changes rgb1 to rgb3 after the scene is drawn would compare
    // against the wrong colour.
    bool reached(int row, int k) const {
        return withId("milestone" + std::to_string(row) + "-" + std::to_string(k)).fill ==
               engine::Color{rig.state.rgb1, rig.state.rgb2, rig.state.rgb3, 1};
    }
    // The width is an absolute length, not a share: a full track measures 63.
    double fill(int row, int k) const {
        return withId("fill" + std::to_string(row) + "-" + std::to_string(k)).object.state().width;
    }
};

TEST_F(Achievements, AFreshInstallShowsNothingReachedAndStoresNoReward) {
    // A leftover reward of 500 shows that opening the scene overwrites the stored sum even when
    // the new sum is 0.
    rig.keys.writeKey(keys::kRewardStarNum, 500);
    rig.go("achievement");
    EXPECT_TRUE(rig.driver.topmostSeenText("成就獎勵"));
    for (const char* title : {"使用時間", "答對題數", "作答題數"})
        EXPECT_TRUE(rig.driver.topmostSeenText(title)) << title;
    EXPECT_EQ(value(1), "0 小時");
    EXPECT_EQ(value(2), "0 題");
    EXPECT_EQ(value(3), "0 題");
    for (int row = 1; row <= 3; ++row) {
        for (int k = 1; k <= 5; ++k)
            EXPECT_FALSE(reached(row, k)) << row << "-" << k;
    }
    EXPECT_EQ(rig.keyFile(keys::kRewardStarNum), "0") << "the sum replaces what was stored";
    EXPECT_EQ(rig.state.previousPage, "setting");
    EXPECT_TRUE(rig.printed("Scene : achievement"));
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"achievement"});
}

TEST_F(Achievements, CountersReachTheirMilestones) {
    struct Case {
        std::string usedAtLaunch;
        double runMs;
        std::string right;
        std::string all;
        std::vector<std::string> shown;
        std::vector<int> reachedPerRow;
        std::string reward;
    };
    // The first case earns 20 + 40 for 250 right answers, while 0.9 hours and 199 answers fall
    // just short. Text that is no number, and 1e999, which is too large for a double, count as 0.
    // In the last case 3000000 + 600000 ms make one hour, and the reward is 20 + 60 + 20 = 100.
    for (const auto& c : std::vector<Case>{
             {"3599999", 0, "250", "199", {"0.9 小時", "250 題", "199 題"}, {0, 2, 0}, "60"},
             {"90000000", 0, "5000", "4000", {"25 小時", "5000 題", "4000 題"}, {5, 5, 5}, "900"},
             {"很久", 0, "十", "1e999", {"0 小時", "0 題", "0 題"}, {0, 0, 0}, "0"},
             // This run's time counts too (the last case: the clock only moves on).
             {"3000000", 600000, "375", "200", {"1 小時", "375 題", "200 題"}, {1, 2, 1}, "100"},
         }) {
        rig.state.sumUsedTime = c.usedAtLaunch;
        rig.keys.writeKey(keys::kSumRightNum, c.right);
        rig.keys.writeKey(keys::kSumAllNum, c.all);
        rig.driver.advance(c.runMs);
        visit();
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(value(row), c.shown[static_cast<std::size_t>(row - 1)]) << c.right;
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(reached(row, k), k <= c.reachedPerRow[static_cast<std::size_t>(row - 1)])
                    << c.right << ": " << row << "-" << k;
        }
        EXPECT_EQ(rig.keyFile(keys::kRewardStarNum), c.reward) << c.right;
        EXPECT_EQ(rig.keyFile(keys::kSumRightNum), c.right) << "read, never written";
        rig.go("first");
    }
}

TEST_F(Achievements, TheRewardIsWrittenOnceHoweverOftenTheSceneIsShown) {
    rig.state.sumUsedTime = "90000000";
    rig.keys.writeKey(keys::kSumRightNum, 2000);
    rig.keys.writeKey(keys::kSumAllNum, 4000);
    // Three full rows of 300 give 900. The sum must not grow with further visits, which it would
    // if the scene added to the stored value.
    for (int visits = 1; visits <= 3; ++visits) {
        visit();
        EXPECT_EQ(rig.keyFile(keys::kRewardStarNum), "900") << visits;
    }
}

TEST_F(Achievements, TracksFillTowardsTheNextMilestone) {
    rig.keys.writeKey(keys::kSumRightNum, 375);
    rig.keys.writeKey(keys::kSumAllNum, 375);
    rig.go("achievement");
    // 375 right answers are past 250, so the first track is full at 63. They are half way from 250
    // to 500, so the second is 31.5 wide.
    EXPECT_DOUBLE_EQ(fill(2, 1), 63);
    EXPECT_DOUBLE_EQ(fill(2, 2), 31.5);
    EXPECT_DOUBLE_EQ(fill(2, 3), 0);
    EXPECT_DOUBLE_EQ(fill(3, 1), 63 * 175 / 300.0) << "375 of 200 to 500";
    EXPECT_DOUBLE_EQ(fill(3, 2), 0);
}

TEST_F(Achievements, ChipsCarryTheChosenStarGreyUntilReached) {
    rig.keys.writeKey(keys::kStarType, 3);
    rig.keys.writeKey(keys::kSumAllNum, 600);
    rig.go("achievement");
    // With 600 answers and the other counters untouched, two of the 15 chips are reached and 13
    // stay grey. The star picture is the same for both kinds; grey is an effect on it, not another
    // file.
    int grey = 0;
    for (int row = 1; row <= 3; ++row) {
        for (int k = 1; k <= 5; ++k) {
            const auto star =
                withId("chipStar" + std::to_string(row) + "-" + std::to_string(k)).object.state();
            EXPECT_EQ(star.file, "images/star7.png");
            grey += star.effect == engine::FillEffect::grayscale ? 1 : 0;
        }
    }
    EXPECT_EQ(grey, 13) << "200 and 500 answers reached";
    EXPECT_DOUBLE_EQ(withId("reward3-2").alpha, 1);
    EXPECT_DOUBLE_EQ(withId("reward3-3").alpha, 0.7);
    EXPECT_EQ(withId("reward3-5").text, "100");
}

TEST_F(Achievements, OpeningSavesTheUsageSoARestartLosesNone) {
    // This test uses two rigs of its own instead of the fixture's. The second one is given the
    // folder of the first, so it launches with the keys that the first has saved.
    AppRig first{AppRig::Pictures::app};
    first.launch();
    first.driver.advance(50000); // between two periodic saves
    first.go("achievement");
    const std::string saved = first.keyFile(keys::kSumUsedTime);
    // The store starts without earlier usage, so the saved total equals the time since launch.
    EXPECT_EQ(saved, engine::KeyStore::textFromNumber(first.engine.clock.millisSinceLaunch()));

    AppRig restarted{AppRig::Pictures::app, first.folder.path()};
    restarted.launch();
    EXPECT_EQ(restarted.state.sumUsedTime, saved);
}

TEST_F(Achievements, TheBackButtonLeadsToTheSettings) {
    rig.go("achievement");
    // The divisor 2.0 keeps the half, so the tap lands at y = 36.5.
    rig.driver.tapAt(20, 20 + 33 / 2.0);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
}

} // namespace
