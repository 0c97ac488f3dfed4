/*
 * Deals shuffled pairs and runs the turns of a pair-matching game without drawing anything. A tap
 * opens a card, turnedUp counts finished turns, check compares the two open cards, and turnedDown
 * frees the board for the next turn. The caller must report the end of each turn, since a card
 * marked as turning refuses taps until then.
 */
#include "app/cardGame/CardBoard.h"

#include "engine/KeyStore.h"

#include <algorithm>
#include <cmath>

namespace app {

std::string cardFacePicture(std::string_view value) {
    // Text that is not a number counts as 1; "7" gives images/star13.png.
    const double v = engine::KeyStore::numberFromText(value).value_or(1);
    return "images/star" + engine::KeyStore::textFromNumber(2 * v - 1) + ".png";
}

std::vector<std::string> dealCards(int pairs, engine::Random& random) {
    std::vector<std::string> values(kCardValues.begin(), kCardValues.end());
    engine::shuffleTable(values, random);
    // Clamped to the values available, so 50 pairs become 20 and a negative count gives an empty
    // board.
    values.resize(static_cast<std::size_t>(std::clamp(pairs, 0, static_cast<int>(values.size()))));
    std::vector<std::string> board = values;
    board.insert(board.end(), values.begin(), values.end());
    engine::shuffleTable(board, random);
    return board;
}

CardBoard::CardBoard(std::vector<std::string> values) {
    cards_.reserve(values.size());
    for (std::string& value : values)
        cards_.push_back({std::move(value)});
}

CardBoard::Card* CardBoard::find(std::size_t number) {
    return number >= 1 && number <= cards_.size() ? &cards_[number - 1] : nullptr;
}

bool CardBoard::tap(std::size_t number, double now) {
    // Set ahead of the checks below, so a refused tap starts the clock as well.
    if (!startTime_)
        startTime_ = now;
    Card* card = find(number);
    if (card == nullptr || openCount_ >= 2 || card->faceUp || card->turning || !card->onBoard)
        return false;
    // Counted before the card turns, so a third tap during the second card's turn is refused.
    ++openCount_;
    card->faceUp = true;
    card->turning = true;
    return true;
}

bool CardBoard::turnedUp(std::size_t number) {
    Card* card = find(number);
    // A report for a card that is not turning is ignored, so a repeated one cannot raise the
    // count.
    if (card == nullptr || !card->turning)
        return false;
    card->turning = false;
    ++flipDoneCount_;
    return openCount_ > 1 && flipDoneCount_ > 1;
}

CardBoard::Check CardBoard::check() {
    // Reset here so that the next turn counts its own two cards.
    flipDoneCount_ = 0;
    Check result;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (cards_[i].faceUp)
            open.push_back(i + 1);
    }
    // Cards were collected in ascending order, so the lower number comes first in the result.
    if (open.size() >= 2 && cards_[open[0] - 1].value == cards_[open[1] - 1].value) {
        result.matched = true;
        result.taken = {open[0], open[1]};
        for (std::size_t number : result.taken)
            cards_[number - 1].onBoard = false;
        result.won = won();
    }
    // A matched pair is turned face down too, although it has already left the board.
    for (std::size_t number : open) {
        cards_[number - 1].faceUp = false;
        cards_[number - 1].turning = true;
    }
    result.turningDown = std::move(open);
    return result;
}

void CardBoard::turnedDown(std::size_t number) {
    if (Card* card = find(number))
        card->turning = false;
    openCount_ = 0;
}

double CardBoard::elapsedSeconds(double now) const {
    if (!startTime_)
        return 0;
    // Times are in milliseconds: 12345 elapsed gives floor(1234.5) = 1234 and so 12.34 seconds.
    return std::floor((now - *startTime_) / 10) / 100;
}

bool CardBoard::won() const {
    // An empty board counts as won.
    return std::none_of(cards_.begin(), cards_.end(), [](const Card& card) { return card.onBoard; });
}

} // namespace app
