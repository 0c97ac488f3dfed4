/*
 * Checks how best times and reward stars are kept: reading a stored time, recording a finished
 * game and writing times as text. Each test works on a key store in a temporary folder. Values are
 * written through the store but read back as raw file text, so the exact stored form is checked
 * too.
 */
#include "app/cardGame/CardRecords.h"

#include "app/StoredKeys.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct CardRecords : ::testing::Test {
    // Members are built in the order of declaration and destroyed in reverse: the folder has to
    // exist before the documents take its path, and the documents before the key store uses them.
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keys{documents};

    // The marker keeps a key that was never written apart from one with empty text.
    std::string key(std::string_view name) const { return documents.read(name).value_or("<missing>"); }
};

TEST_F(CardRecords, TheBestTimeReadsAsNoneUnlessItIsATimeAboveZero) {
    const app::CardLevel easy = *app::cardLevelOf(1);
    struct Case {
        std::string stored;
        double best;
    };
    // Text that is no number, zero and a negative time all read as 0, which stands for no best
    // time.
    for (const Case& c : {Case{"0", 0}, Case{"abc", 0}, Case{"-3", 0}, Case{"8.5", 8.5}, Case{"12", 12}}) {
        keys.writeKey(easy.recordKey, c.stored);
        EXPECT_EQ(app::bestTime(keys, easy), c.best) << c.stored;
    }
    EXPECT_EQ(app::bestTime(keys, *app::cardLevelOf(3)), 0) << "a key never written";
}

TEST_F(CardRecords, AStrictlyFasterGameIsANewBestAndEveryGameAddsItsStars) {
    struct Case {
        int cardLv;
        double bestAtBuild;
        double time;
        bool newBest;
        std::string storedBest;
    };
    // A best of 0 means none yet, so any time here beats it. 20.49 beats 20.5, while an equal 20.5
    // does not and leaves the stored text alone.
    for (const Case& c : {
             Case{1, 0, 31.4, true, "31.4"},
             Case{2, 20.5, 20.49, true, "20.49"},
             Case{3, 20.5, 20.5, false, "20.5"},
             Case{1, 8, 9.25, false, "8"},
             Case{2, 0, 12, true, "12"},
         }) {
        const app::CardLevel level = *app::cardLevelOf(c.cardLv);
        keys.writeKey(level.recordKey, app::timeText(c.bestAtBuild));
        // Set back to 10 in each round, so the expected total is 10 plus this level's stars alone,
        // for example 13 for level 3.
        keys.writeKey(app::keys::kRewardStarNum1, 10);
        const app::FinishedGame game = app::recordFinishedGame(keys, level, c.bestAtBuild, c.time);
        EXPECT_EQ(game.newBest, c.newBest) << c.time << " against " << c.bestAtBuild;
        EXPECT_EQ(game.time, c.time);
        EXPECT_EQ(key(level.recordKey), c.storedBest) << c.time;
        EXPECT_EQ(key(app::keys::kRewardStarNum1), std::to_string(10 + c.cardLv));
    }
}

TEST_F(CardRecords, TheFirstFinishedGameWritesOnlyItsOwnDifficulty) {
    app::recordFinishedGame(keys, *app::cardLevelOf(2), 0, 45.06);
    EXPECT_EQ(key("cardGameRecordNormal"), "45.06");
    EXPECT_EQ(key("cardGameRecordEasy"), "<missing>");
    EXPECT_EQ(key("cardGameRecordHard"), "<missing>");
    EXPECT_EQ(key("rewardStarNum1"), "2") << "a key never written counts from 0";
}

TEST_F(CardRecords, TimesAreShownInTheirShortestDecimalText) {
    EXPECT_EQ(app::timeText(8.5), "8.5");
    // A whole number gets no decimal point or trailing zeros.
    EXPECT_EQ(app::timeText(12), "12");
    EXPECT_EQ(app::timeText(8.53), "8.53");
}

} // namespace
