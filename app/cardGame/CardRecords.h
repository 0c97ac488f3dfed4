#pragma once

#include "app/cardGame/CardLevels.h"
#include "engine/KeyStore.h"

#include <string>

namespace app {

// The stored best time of a difficulty in seconds; 0 when there is none (never set, or a value
// that is no time: not a number, or not above 0).
double bestTime(const engine::KeyStore& keys, const CardLevel& level);

// A time as shown and stored: its shortest decimal text (8.5, 12).
std::string timeText(double seconds);

struct FinishedGame {
    double time = 0;
    bool newBest = false;
};

// A game finished in `time` seconds against the best time read when its board was built: a time
// strictly below it (or any time when there was none) is stored as the new best; every finished
// game adds its stars to `rewardStarNum1`.
FinishedGame recordFinishedGame(const engine::KeyStore& keys, const CardLevel& level, double bestAtBuild,
                                double time);

} // namespace app
