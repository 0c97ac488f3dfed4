/*
 * Checks the rules of the card game without any drawing: the levels, the dealing of pairs, the
 * picture for a value and the course of a turn. A turn runs tap, tap, turnedUp for both cards,
 * check, then turnedDown for the cards the check names. The board keeps no clock or animation of
 * its own here, so the tests pass in the time and report the finished turns themselves. Cards are
 * numbered from 1, and times go in as milliseconds and come out as seconds.
 */
#include "app/cardGame/CardBoard.h"

#include "app/StoredKeys.h"
#include "app/cardGame/CardLevels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using app::CardBoard;

// Counts how often a value was dealt, whatever the order of the cards.
std::map<std::string, int> countValues(const std::vector<std::string>& cards) {
    std::map<std::string, int> counts;
    for (const std::string& value : cards)
        ++counts[value];
    return counts;
}

TEST(CardLevels, EachDifficultyHasItsCardsKeyAndStars) {
    struct Case {
        int cardLv;
        std::string_view label;
        int cards;
        std::string_view key;
    };
    for (const Case& c :
         {Case{1, "簡單", 20, "cardGameRecordEasy"}, Case{2, "中等", 30, "cardGameRecordNormal"},
          Case{3, "困難", 40, "cardGameRecordHard"}}) {
        const auto level = app::cardLevelOf(c.cardLv);
        ASSERT_TRUE(level) << c.cardLv;
        EXPECT_EQ(level->label, c.label);
        EXPECT_EQ(level->cards, c.cards);
        // Half the cards, for example 20 cards give 10 pairs.
        EXPECT_EQ(level->pairs(), c.cards / 2);
        EXPECT_EQ(level->recordKey, c.key);
        EXPECT_EQ(level->stars(), c.cardLv);
    }
    // The numbers just below and just above the valid range 1 to 3 give no level.
    EXPECT_FALSE(app::cardLevelOf(0));
    EXPECT_FALSE(app::cardLevelOf(4));
}

TEST(CardDeal, EveryDealtValueLiesOnExactlyTwoCards) {
    const std::set<std::string> allValues(app::kCardValues.begin(), app::kCardValues.end());
    // The pair counts of the three levels. The largest, 20, needs the whole list of values.
    for (int pairs : {10, 15, 20}) {
        for (std::uint64_t seed : {1u, 2u, 1700000000u}) {
            engine::Random random(seed);
            const std::vector<std::string> cards = app::dealCards(pairs, random);
            ASSERT_EQ(cards.size(), static_cast<std::size_t>(2 * pairs));
            const auto counts = countValues(cards);
            // As many different values as pairs, and below exactly two cards of each: together
            // they rule out a value dealt as four cards.
            EXPECT_EQ(counts.size(), static_cast<std::size_t>(pairs)) << pairs << " pairs, seed " << seed;
            for (const auto& [value, count] : counts) {
                EXPECT_EQ(count, 2) << value;
                EXPECT_TRUE(allValues.contains(value)) << value;
            }
        }
    }
}

TEST(CardDeal, TheSameSeedDealsTheSameBoardAndAnotherSeedAnother) {
    engine::Random first(42);
    // A generator of its own with the same seed, so that both deals start from the same state.
    engine::Random again(42);
    engine::Random other(43);
    const auto board = app::dealCards(10, first);
    EXPECT_EQ(board, app::dealCards(10, again));
    EXPECT_NE(board, app::dealCards(10, other));
}

TEST(CardDeal, TheEasyBoardsDrawDifferentValuesFromTheList) {
    // A set of sets ignores the order of the cards, so a mere reshuffle of the same ten values
    // would not count as a different draw.
    std::set<std::set<std::string>> drawn;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random random(seed);
        const auto cards = app::dealCards(10, random);
        drawn.insert(std::set<std::string>(cards.begin(), cards.end()));
    }
    EXPECT_GT(drawn.size(), 1u) << "a random 10 of the 20 values, not always the first 10";
}

TEST(CardDeal, AFaceShowsTheStarIconOfItsValue) {
    // In these cases the number in the file name is twice the value less one: 2 × 4 - 1 = 7, 2 ×
    // 21 - 1 = 41, 2 × 24 - 1 = 47.
    EXPECT_EQ(app::cardFacePicture("4"), "images/star7.png");
    EXPECT_EQ(app::cardFacePicture("21"), "images/star41.png");
    EXPECT_EQ(app::cardFacePicture("24"), "images/star47.png");
}

// A board of four cards: pairs of "5" and "6", as dealt.
CardBoard smallBoard() {
    // Cards 1 and 4 match, and so do 2 and 3, while 1 with 2 is a miss.
    return CardBoard({"5", "6", "6", "5"});
}

// Cards a and b turned up and finished turning; the check is then due.
void openPair(CardBoard& board, std::size_t a, std::size_t b, double now = 0) {
    ASSERT_TRUE(board.tap(a, now));
    ASSERT_TRUE(board.tap(b, now));
    // Both taps are already counted by now, so the answer has to depend on finished turns and not
    // on openCount().
    EXPECT_FALSE(board.turnedUp(a)) << "the first card of a turn does not start the check";
    EXPECT_TRUE(board.turnedUp(b)) << "the second one does";
}

void turnAllDown(CardBoard& board, const CardBoard::Check& check) {
    // The turn is over only when both cards are reported down; until then the board refuses taps.
    for (std::size_t card : check.turningDown)
        board.turnedDown(card);
}

TEST(CardTurns, ATapIsRefusedOnAnOpenOrTurningCardAndWhileTwoAreOpen) {
    CardBoard board = smallBoard();
    EXPECT_TRUE(board.tap(1, 100));
    EXPECT_FALSE(board.tap(1, 110)) << "the same card while it turns";
    board.turnedUp(1);
    EXPECT_FALSE(board.tap(1, 120)) << "the same card face up: it cannot count twice";
    EXPECT_EQ(board.openCount(), 1);

    EXPECT_TRUE(board.tap(2, 130));
    EXPECT_EQ(board.openCount(), 2) << "counted at the tap, before the card has turned";
    EXPECT_FALSE(board.tap(3, 140)) << "a third card during the second one's turn";
    board.turnedUp(2);
    EXPECT_FALSE(board.tap(3, 150)) << "a third card while two are open";
    EXPECT_FALSE(board.tap(0, 150));
    EXPECT_FALSE(board.tap(5, 150));
}

TEST(CardTurns, TheClockStartsAtTheFirstTap) {
    CardBoard board = smallBoard();
    EXPECT_FALSE(board.startTime());
    // However late it is asked, the elapsed time stays 0 until a card has been tapped.
    EXPECT_EQ(board.elapsedSeconds(5000), 0);
    board.tap(3, 1234.5);
    // A later tap must not move the start, which stays at 1234.5.
    board.tap(4, 2000);
    EXPECT_EQ(board.startTime(), 1234.5);
}

TEST(CardTurns, APairOfDifferentValuesTurnsDownAndStays) {
    CardBoard board = smallBoard();
    openPair(board, 1, 2);
    const CardBoard::Check check = board.check();
    EXPECT_FALSE(check.matched);
    EXPECT_TRUE(check.taken.empty());
    EXPECT_EQ(check.turningDown, (std::vector<std::size_t>{1, 2}));
    EXPECT_FALSE(check.won);
    EXPECT_TRUE(board.card(1).onBoard);
    EXPECT_TRUE(board.card(2).onBoard);
    // The check has been made but no card is reported down yet, so even an untouched card is
    // refused.
    EXPECT_FALSE(board.tap(3, 0)) << "taps wait for the turn-down";
    turnAllDown(board, check);
    EXPECT_EQ(board.openCount(), 0);
    EXPECT_FALSE(board.card(1).faceUp);
    EXPECT_TRUE(board.tap(1, 0)) << "a card that turned down can be tapped again";
}

TEST(CardTurns, APairOfEqualValuesLeavesTheBoard) {
    CardBoard board = smallBoard();
    // Tapped as 4 then 1, so that board order can be told from tap order in the results below.
    openPair(board, 4, 1);
    const CardBoard::Check check = board.check();
    EXPECT_TRUE(check.matched);
    EXPECT_EQ(check.taken, (std::vector<std::size_t>{1, 4})) << "the two open cards in board order";
    EXPECT_EQ(check.turningDown, (std::vector<std::size_t>{1, 4}));
    EXPECT_FALSE(check.won) << "the 6s are still there";
    turnAllDown(board, check);
    EXPECT_FALSE(board.card(1).onBoard);
    EXPECT_FALSE(board.card(4).onBoard);
    EXPECT_FALSE(board.tap(1, 0)) << "a taken card takes no tap";
    EXPECT_TRUE(board.tap(2, 0));
}

TEST(CardTurns, TakingTheLastPairWinsAndTheTimeIsTruncatedToHundredths) {
    CardBoard board = smallBoard();
    // The clock starts here, at 1000. The miss costs time but does not restart it.
    openPair(board, 1, 2, 1000);
    turnAllDown(board, board.check());
    openPair(board, 1, 4, 3000);
    turnAllDown(board, board.check());
    EXPECT_FALSE(board.won());
    openPair(board, 2, 3, 5000);
    const CardBoard::Check last = board.check();
    EXPECT_TRUE(last.matched);
    EXPECT_TRUE(last.won);
    EXPECT_TRUE(board.won());
    // 9537.9 - 1000 is 8.5379 seconds, which rounding would turn into 8.54; cutting gives 8.53. At
    // 9539.99 it is still 8.53999, and only 9540 reaches 8.54.
    EXPECT_DOUBLE_EQ(board.elapsedSeconds(9537.9), 8.53);
    EXPECT_DOUBLE_EQ(board.elapsedSeconds(9539.99), 8.53);
    EXPECT_DOUBLE_EQ(board.elapsedSeconds(9540), 8.54);
}

} // namespace
