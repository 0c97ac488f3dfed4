#pragma once

#include <optional>
#include <string_view>

namespace app {

// One difficulty of the card game: `cardLv` 1 to 3.
struct CardLevel {
    int cardLv = 1;
    std::string_view label; // the chooser's button and the board's title
    int cards = 20;
    std::string_view recordKey; // the stored best time in seconds, "0" for none
    int pairs() const { return cards / 2; }
    // Reward stars for a finished game.
    int stars() const { return cardLv; }
};

// The difficulty of `cardLv`; nothing for a value outside 1 to 3.
std::optional<CardLevel> cardLevelOf(int cardLv);

} // namespace app
