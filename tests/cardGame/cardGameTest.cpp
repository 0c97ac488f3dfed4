/*
 * Plays the card game through its scene, from choosing a difficulty to the end panel, and checks
 * the board, the clock and the stored results. A difficulty in the state builds the board at once,
 * and without one the chooser opens first. The tests look up the pairs instead of relying on a
 * fixed deal, and move time by hand, so turn-up, check and turn-down can each be hit on purpose.
 * Best times and stars go through the key store, which a board reads while it is being built.
 */
#include "CardGameRig.h"

#include <gtest/gtest.h>

namespace {

constexpr double kMiddleY = 240;

struct CardGame : ::testing::Test, CardGameRig {};

TEST_F(CardGame, WithoutADifficultyTheChooserOpensAndAButtonBuildsTheBoard) {
    open();
    EXPECT_EQ(scene(), "cardGame");
    EXPECT_EQ(rig.state.previousPage, "UI_setting1");
    EXPECT_TRUE(shows("選擇難度"));
    EXPECT_EQ(cardCount(), 0u);
    EXPECT_TRUE(rig.printed("Scene : cardGame"));
    EXPECT_EQ(driver().existingScenes(), std::vector<std::string>{"cardGame"}) << "the menu went";

    tapAt(60, kMiddleY); // on the panel, beside its buttons
    EXPECT_EQ(scene(), "cardGame") << "the panel takes its touches";
    EXPECT_TRUE(tap("中等"));
    // Each difficulty adds ten cards: 20 at 1, 30 at 2 and 40 at 3.
    EXPECT_EQ(rig.state.cardLv, 2);
    EXPECT_FALSE(shows("選擇難度"));
    EXPECT_TRUE(shows("中等")) << "the board's title";
    EXPECT_EQ(cardCount(), 30u);
    EXPECT_EQ(scene(), "cardGame") << "no change of scene";
}

TEST_F(CardGame, TheCardsLieInFiveColumnsBelowTheTitleBar) {
    open(3);
    ASSERT_EQ(cardCount(), 40u);
    struct Case {
        std::size_t card;
        double x;
        double y;
    };
    // Card n lies in column (n - 1) % 5 and row (n - 1) / 5, with steps of 56 across and 47 down.
    // Card 23 has column 2 and row 4, so x is 48 + 2 * 56 = 160 and y is top + 188.
    const double top = rig.state.topBgY0 + rig.state.topBgY + 35;
    for (const Case& c : {Case{1, 48, top}, Case{5, 272, top}, Case{6, 48, top + 47},
                          Case{23, 160, top + 4 * 47}, Case{40, 272, top + 7 * 47}}) {
        EXPECT_EQ(card(c.card).x, c.x) << c.card;
        EXPECT_EQ(card(c.card).y, c.y) << c.card;
        EXPECT_EQ(card(c.card).width, 50);
        EXPECT_EQ(card(c.card).height, 45);
    }
}

TEST_F(CardGame, TheChoosersDimLeavesForTheColourChooser) {
    open();
    tapAt(20, 460);
    EXPECT_EQ(scene(), "UI_setting1");
    EXPECT_FALSE(rig.state.cardLv);
}

TEST_F(CardGame, AWholeGameOnTheClockStoresTheBestTimeAndTheStars) {
    open(1);
    ASSERT_EQ(cardCount(), 20u);
    // An idle second before the first tap: a clock that ran from the building of the board would
    // come out a second too long.
    advance(1000);
    const double start = now();
    const auto cardPairs = pairs();
    ASSERT_EQ(cardPairs.size(), 10u);

    // A miss first: two cards of different pairs turn back and stay.
    const std::size_t a = cardPairs[0].first;
    const std::size_t b = cardPairs[1].first;
    tapCard(a);
    tapCard(b);
    advance(CardGameRig::kTurnUpMs);
    EXPECT_TRUE(faceShown(a));
    EXPECT_TRUE(faceShown(b));
    advance(CardGameRig::kCheckMs + CardGameRig::kTurnDownMs);
    EXPECT_FALSE(faceShown(a));
    EXPECT_FALSE(faceShown(b));
    EXPECT_TRUE(onBoard(a));
    EXPECT_TRUE(onBoard(b));

    // Stops one pair short, so nine of the ten pairs go here. The last is tapped step by step
    // below, to read the time right at its check.
    for (std::size_t i = 0; i + 1 < cardPairs.size(); ++i) {
        playTurn(cardPairs[i].first, cardPairs[i].second);
        EXPECT_FALSE(onBoard(cardPairs[i].first)) << "a found pair leaves the board";
        EXPECT_FALSE(onBoard(cardPairs[i].second));
    }
    EXPECT_FALSE(shows("太棒了"));
    tapCard(cardPairs.back().first);
    tapCard(cardPairs.back().second);
    advance(CardGameRig::kTurnUpMs + CardGameRig::kCheckMs);
    // Cut down to whole hundredths, as the game does: 12345 ms would give floor(1234.5) / 100 =
    // 12.34. It has to be read before the next advance, which moves now() past the end of the
    // game.
    const double seconds = std::floor((now() - start) / 10) / 100;
    advance(300);

    EXPECT_TRUE(shows("太棒了"));
    EXPECT_TRUE(shows("+ 1"));
    const std::string time = engine::KeyStore::textFromNumber(seconds);
    EXPECT_TRUE(shows("使用時間 " + time + " 秒 (新紀錄)")) << time;
    EXPECT_EQ(key("cardGameRecordEasy"), time);
    EXPECT_EQ(key("rewardStarNum1"), "1");
    // Only the record of the difficulty played is written.
    EXPECT_EQ(key("cardGameRecordNormal"), "<missing>");

    tapAt(20, 460);
    EXPECT_EQ(scene(), "cardGame") << "the dim takes the touches and leads nowhere";
    EXPECT_TRUE(shows("太棒了"));
    EXPECT_TRUE(tap("返回"));
    EXPECT_EQ(scene(), "UI_setting1");
}

TEST_F(CardGame, TapsAreRefusedDuringTheTurnAndTheWait) {
    open(1);
    const auto cardPairs = pairs();
    const std::size_t a = cardPairs[0].first;
    const std::size_t b = cardPairs[1].first;
    const std::size_t c = cardPairs[2].first;
    tapCard(a);
    tapCard(b);
    tapCard(c); // during the second card's turn-up
    advance(CardGameRig::kTurnUpMs);
    tapCard(c); // during the wait
    // Lands 100 ms into the turn-down, and the 200 ms after the next tap let it finish. Had one of
    // the three early taps been accepted, the face of c would show.
    advance(CardGameRig::kCheckMs + 100);
    tapCard(c); // during the turn-down
    advance(200);
    EXPECT_FALSE(faceShown(c));
    EXPECT_FALSE(faceShown(a));
    tapCard(c);
    advance(CardGameRig::kTurnUpMs);
    EXPECT_TRUE(faceShown(c)) << "accepted once the turn is over";
}

TEST_F(CardGame, AGameAsFastAsTheBestIsNoNewBestButStillEarnsItsStars) {
    open(1);
    // The fastest play there is: ten turns back to back, the clock from the first tap to the last check.
    const double fastest =
        std::floor((9 * (CardGameRig::kTurnUpMs + CardGameRig::kCheckMs + CardGameRig::kTurnDownMs) +
                    CardGameRig::kTurnUpMs + CardGameRig::kCheckMs) /
                   10) /
        100;
    rig.keys.writeKey("cardGameRecordEasy", fastest);
    rig.keys.writeKey("rewardStarNum1", 7);
    // The board already open has read its best time, so the scene is left and entered again after
    // the keys are written. Setting cardLv in between skips the chooser.
    go("UI_setting1");
    rig.state.cardLv = 1;
    go("cardGame");
    for (const auto& [a, b] : pairs())
        playTurn(a, b);
    advance(300);
    const std::string time = engine::KeyStore::textFromNumber(fastest);
    EXPECT_TRUE(shows("使用時間 " + time + " 秒"));
    // A record has to be beaten, not just equalled, while the star is counted either way, here
    // from 7 to 8.
    EXPECT_FALSE(shows("使用時間 " + time + " 秒 (新紀錄)"));
    EXPECT_EQ(key("cardGameRecordEasy"), time);
    EXPECT_EQ(key("rewardStarNum1"), "8");
}

TEST_F(CardGame, ThePrizeShowsTheBestTimeReadWhenTheBoardWasBuilt) {
    open(2);
    EXPECT_TRUE(driver().findId("bestTime").empty()) << "no best time, no prize";
    // Written after the first board was built, so it takes a new board to show it.
    rig.keys.writeKey("cardGameRecordNormal", 8.5);
    go("UI_setting1");
    rig.state.cardLv = 2;
    go("cardGame");
    const auto prize = driver().findId("bestTime");
    ASSERT_EQ(prize.size(), 1u);
    EXPECT_EQ(prize.front().width, 44);
    // Half the width of 44 in from the right edge at 320, so the prize touches the edge.
    EXPECT_EQ(prize.front().x, 320 - 22);
    driver().tap(prize.front().object);
    driver().runUntilIdle();
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts().front().title, "提示");
    EXPECT_EQ(driver().alerts().front().message, "最快紀錄：8.5 秒");
    EXPECT_EQ(driver().alerts().front().buttons, std::vector<std::string>{"OK"});
}

TEST_F(CardGame, AnotherRoundDealsANewBoardAtTheSameDifficulty) {
    open(1);
    // The range is evaluated once, so the pairs are read while the whole board still lies there.
    for (const auto& [a, b] : pairs())
        playTurn(a, b);
    advance(300);
    ASSERT_TRUE(tap("再來一場"));
    EXPECT_EQ(scene(), "cardGame");
    EXPECT_EQ(driver().existingScenes(), std::vector<std::string>{"cardGame"});
    EXPECT_FALSE(shows("太棒了"));
    EXPECT_FALSE(shows("選擇難度"));
    ASSERT_EQ(cardCount(), 20u);
    for (std::size_t n = 1; n <= 20; ++n)
        EXPECT_TRUE(onBoard(n)) << n;
    EXPECT_TRUE(shows("簡單"));
    EXPECT_EQ(driver().findId("bestTime").size(), 1u) << "the best time just won shows on the new board";
    const auto cardPairs = pairs();
    playTurn(cardPairs[0].first, cardPairs[0].second);
    EXPECT_FALSE(onBoard(cardPairs[0].first)) << "the new board plays";
}

TEST_F(CardGame, LeavingBeforeTheCheckKeepsNothingAndTouchesNoBoard) {
    struct Case {
        const char* how;
        double waitBeforeLeaving;
    };
    for (const Case& c : {Case{"during the turn-up", 100}, Case{"during the wait", 500}}) {
        CardGameRig game;
        game.open(1);
        const auto cardPairs = game.pairs();
        for (std::size_t i = 0; i + 1 < cardPairs.size(); ++i)
            game.playTurn(cardPairs[i].first, cardPairs[i].second);
        game.tapCard(cardPairs.back().first);
        game.tapCard(cardPairs.back().second);
        game.advance(c.waitBeforeLeaving);
        EXPECT_TRUE(game.back()) << c.how;
        // Gives a check left running time to fire. It would show as a stored time, a star or the
        // end panel.
        game.advance(2000);
        EXPECT_EQ(game.scene(), "UI_setting1") << c.how;
        // Building the easy board turns a missing record into 0, so 0 here means that no time was
        // stored. The star key is not touched by building and stays missing.
        EXPECT_EQ(game.key("cardGameRecordEasy"), "0") << c.how << ": as read when the board was built";
        EXPECT_EQ(game.key("rewardStarNum1"), "<missing>") << c.how;
        EXPECT_FALSE(game.shows("太棒了")) << c.how;
    }
}

TEST_F(CardGame, TheBackButtonAndTheBackKeyLeaveFromTheBoard) {
    open(3);
    tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    EXPECT_EQ(scene(), "UI_setting1");
    EXPECT_FALSE(rig.state.cardLv) << "the chooser cleared the difficulty";
    go("cardGame0");
    go("cardGame");
    EXPECT_TRUE(shows("選擇難度")) << "so the next game starts with the chooser";
    EXPECT_TRUE(back());
    EXPECT_EQ(scene(), "UI_setting1");
}

// A scene that stays until someone removes it, as the home scene and the subject picker do.
struct LingeringScene : engine::Scene {};

TEST_F(CardGame, ShowingTheBoardRemovesTheScenesLeftBehind) {
    // These plain scenes have no code that removes them, so if they are gone afterwards, the board
    // removed them.
    for (const char* name : {"level0", "covermenu", "words"})
        rig.engine.runtime.scenes().define(name, [] { return std::make_unique<LingeringScene>(); });
    for (const char* name : {"level0", "covermenu", "words"})
        go(name);
    open(1);
    EXPECT_EQ(driver().existingScenes(), std::vector<std::string>{"cardGame"});
}

} // namespace
