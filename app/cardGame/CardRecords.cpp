/*
 * Reads and stores the best time of a level and credits the stars for a finished game.
 */
#include "app/cardGame/CardRecords.h"

#include "app/StoredKeys.h"

namespace app {

double bestTime(const engine::KeyStore& keys, const CardLevel& level) {
    const double best = keys.readNumber(level.recordKey).value_or(0);
    // A best of 0 or below could never be beaten; it counts as none.
    return best > 0 ? best : 0;
}

std::string timeText(double seconds) {
    return engine::KeyStore::textFromNumber(seconds);
}

FinishedGame recordFinishedGame(const engine::KeyStore& keys, const CardLevel& level, double bestAtBuild,
                                double time) {
    // A best of 0 means none yet, so the first finish sets it; an equal time does not count as
    // new.
    FinishedGame game{time, bestAtBuild == 0 || time < bestAtBuild};
    if (game.newBest)
        keys.writeKey(level.recordKey, timeText(time));
    // Stars are added for each finished game, new best or not; a missing total starts at 0.
    const double stars = keys.readNumber(keys::kRewardStarNum1).value_or(0);
    keys.writeKey(keys::kRewardStarNum1, stars + level.stars());
    return game;
}

} // namespace app
