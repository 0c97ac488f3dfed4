/*
 * Lays a dealt board out as a grid of two-sided cards and shows its play as animated turns,
 * leaving the rules to the CardBoard it owns. A tap the board accepts turns the card up, and a
 * delayed check follows once the turn has ended. That check moves taken pairs aside, reports a won
 * game and turns the remaining cards back. The board is told of a turn down after its animation,
 * so rules and picture agree when a card comes to rest.
 */
#include "app/cardGame/view/CardBoardView.h"

#include "app/lib/view/touchAreas.h"
#include "app/view/Theme.h"

namespace app {

namespace {

constexpr int kColumns = 5;
constexpr double kFirstX = 48;
constexpr double kPitchX = 56;
constexpr double kPitchY = 47;
constexpr double kFirstRowBelowBar = 35;
constexpr double kCardSize = 52;
constexpr double kIconSize = 36;
constexpr double kHitWidth = 50;
constexpr double kHitHeight = 45;
constexpr double kTurnUpHalfMs = 120;
constexpr double kTurnDownHalfMs = 105;
// At 0.01 the 52-wide card is about half a unit across, so the face can be swapped there almost
// unseen.
constexpr double kTurnedScale = 0.01;
// Where a taken pair goes: outside the content area, neither seen nor touched.
constexpr double kOffBoardX = -1000;

} // namespace

CardBoardView::CardBoardView(AppContext& context, const engine::Group& group, const CardLevel& level,
                             CardBoard board, WonHandler onWon)
    : context_(context), group_(context.runtime.display().newGroup(group)), board_(std::move(board)),
      onWon_(std::move(onWon)) {
    const AppState& state = context_.state;
    const double top = state.topBgY0 + state.topBgY + kFirstRowBelowBar;
    const auto count = static_cast<std::size_t>(level.cards);
    // The smaller count wins, so no view is made for a card the board does not hold.
    cards_.resize(std::min(count, board_.cards().size()));
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // Cards fill each row from the left: i = 6 gives column 1 and row 1, so x = 48 + 56 = 104
        // and y = top + 47.
        const auto column = static_cast<double>(i % kColumns);
        const auto row = static_cast<double>(i / kColumns);
        addCard(i + 1, kFirstX + kPitchX * column, top + kPitchY * row);
    }
    // The hit areas lie over every picture, since pictures of neighbouring rows may overlap.
    for (std::size_t i = 0; i < cards_.size(); ++i)
        cards_[i].hitArea.toFront();
}

void CardBoardView::addCard(std::size_t number, double x, double y) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    // Card numbers start at 1, the vector at 0.
    CardView& card = cards_[number - 1];
    card.picture = display.newGroup(group_);
    card.picture.setPosition(x, y);
    display.newImage(card.picture, "images/memory/blue1.png", kCardSize, kCardSize * s);
    card.face = display.newGroup(card.picture);
    display.newImage(card.face, "images/memory/blue2.png", kCardSize, kCardSize * s);
    engine::DisplayObject icon =
        display.newImage(card.face, cardFacePicture(board_.card(number).value), kIconSize, kIconSize * s);
    icon.setId("cardFace" + std::to_string(number));
    card.face.setVisible(false);

    card.hitArea =
        addTapArea(context_, group_, "card" + std::to_string(number), x, y, kHitWidth, kHitHeight,
                   themeBackground(context_.state.mainBgColor), [this, number] { tapCard(number); });
}

void CardBoardView::tapCard(std::size_t number) {
    if (!board_.tap(number, context_.runtime.clock().millisSinceLaunch()))
        return;
    turn(number, true, kTurnUpHalfMs, [this, number] {
        if (!board_.turnedUp(number))
            return;
        // A card still up after its 240 ms turn starts its own wait, so two cards turned in quick
        // succession lead to two checks.
        engine::TimerOptions options;
        options.owner = group_.lifetime();
        context_.runtime.timers().performWithDelay(
            CardBoard::kCheckDelayMs, [this](const engine::TimerEvent&) { runCheck(); }, options);
    });
}

void CardBoardView::turn(std::size_t number, bool faceUp, double halfMs, std::function<void()> onDone) {
    const CardView& card = cards_[number - 1];
    auto& transitions = context_.runtime.transitions();
    engine::TransitionOptions first;
    first.time = halfMs;
    // onDone travels inside the first callback, because turn() has already returned when the
    // second half begins.
    first.onComplete = [this, card, faceUp, halfMs, onDone = std::move(onDone)] {
        card.face.setVisible(faceUp);
        engine::TransitionOptions second;
        second.time = halfMs;
        second.onComplete = onDone;
        context_.runtime.transitions().to(card.picture, {{"xScale", 1}}, second);
    };
    transitions.to(card.picture, {{"xScale", kTurnedScale}}, first);
}

void CardBoardView::runCheck() {
    const CardBoard::Check check = board_.check();
    for (std::size_t number : check.taken) {
        const CardView& card = cards_[number - 1];
        // The shift is relative, taking a card at x = 104 to -896. Its hit area must go along, or
        // the emptied place would still take taps.
        card.picture.setX(card.picture.x() + kOffBoardX);
        card.hitArea.setX(card.hitArea.x() + kOffBoardX);
    }
    if (check.won && onWon_)
        onWon_(board_.elapsedSeconds(context_.runtime.clock().millisSinceLaunch()));
    // The board hears of the turn down after both 105 ms halves, 210 ms from here.
    for (std::size_t number : check.turningDown)
        turn(number, false, kTurnDownHalfMs, [this, number] { board_.turnedDown(number); });
}

} // namespace app
