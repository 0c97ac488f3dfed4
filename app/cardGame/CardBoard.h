#pragma once

#include "engine/Random.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The values the pairs are dealt from: star-icon numbers as text (1, 2, 3 and 16 stand replaced).
inline constexpr std::array<std::string_view, 20> kCardValues = {
    "21", "22", "23", "4",  "5",  "6",  "7",  "8",  "9",  "10",
    "11", "12", "13", "14", "15", "24", "17", "18", "19", "20",
};

// The face picture of a card value v: the v-th star icon, images/star(2v − 1).png.
std::string cardFacePicture(std::string_view value);

// A new board of the given number of pairs: the values shuffled, the first `pairs` kept, and those
// twice over shuffled again. Card i takes element i − 1.
std::vector<std::string> dealCards(int pairs, engine::Random& random);

// One game's rules, without a screen: which cards lie face up or are turning, the turn in
// progress, the clock from the first tap, matches and the win. Cards are numbered from 1. The
// screen tells it when a card's turn ends; it tells the screen what to turn and remove.
class CardBoard {
  public:
    struct Card {
        std::string value;
        bool faceUp = false;
        bool turning = false; // between a tap (or a check) and the end of its turn
        bool onBoard = true;  // false once its pair is taken
    };

    struct Check {
        bool matched = false;
        std::vector<std::size_t> taken;       // the matched pair, leaving the board
        std::vector<std::size_t> turningDown; // every face-up card, turned face down now
        bool won = false;                     // no card left on the board
    };

    explicit CardBoard(std::vector<std::string> values);

    // A release on card i. The clock starts at the first tap on any card, accepted or not.
    // True when the card turns up: fewer than two open, face down and at rest.
    bool tap(std::size_t card, double now);
    // The turn-up of card i ended. True when the turn's second card has finished turning: the
    // match check is then due after kCheckDelayMs.
    bool turnedUp(std::size_t card);
    // The match check of the two open cards, in board order.
    Check check();
    // The turn-down of card i ended: taps are accepted again.
    void turnedDown(std::size_t card);

    // Seconds from the first tap, truncated to hundredths; 0 before any tap.
    double elapsedSeconds(double now) const;

    const std::vector<Card>& cards() const { return cards_; }
    const Card& card(std::size_t number) const { return cards_.at(number - 1); }
    int openCount() const { return openCount_; }
    bool won() const;
    std::optional<double> startTime() const { return startTime_; }

    static constexpr double kCheckDelayMs = 400;

  private:
    Card* find(std::size_t number);

    std::vector<Card> cards_;
    int openCount_ = 0;
    int flipDoneCount_ = 0;
    std::optional<double> startTime_;
};

} // namespace app
