/*
 * Holds the difficulty table and looks up a level by its number.
 */
#include "app/cardGame/CardLevels.h"

#include "app/StoredKeys.h"

#include <array>

namespace app {

namespace {

const std::array<CardLevel, 3> kCardLevels = {{
    {1, "簡單", 20, keys::kCardGameRecordEasy},
    {2, "中等", 30, keys::kCardGameRecordNormal},
    {3, "困難", 40, keys::kCardGameRecordHard},
}};

} // namespace

std::optional<CardLevel> cardLevelOf(int cardLv) {
    if (cardLv < 1 || cardLv > static_cast<int>(kCardLevels.size()))
        return std::nullopt;
    // Found by position, so the table must stay sorted by cardLv: 2 reads index 1, with 30 cards
    // or 15 pairs.
    return kCardLevels[static_cast<std::size_t>(cardLv - 1)];
}

} // namespace app
