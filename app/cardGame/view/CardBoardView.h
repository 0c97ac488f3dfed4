#pragma once

#include "app/cardGame/CardBoard.h"
#include "app/cardGame/CardLevels.h"
#include "app/view/AppContext.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <vector>

namespace app {

// The cards of one game on screen: the grid, the turns by horizontal scale, the 400 ms wait
// before each match check, and the pairs moved off the board. Its timer and turns belong to the
// board's group, so they end with it and never touch a board that is gone.
class CardBoardView {
  public:
    // Told once, at the match check of the last pair, with the seconds since the first tap.
    using WonHandler = std::function<void(double seconds)>;

    CardBoardView(AppContext& context, const engine::Group& group, const CardLevel& level, CardBoard board,
                  WonHandler onWon);
    CardBoardView(const CardBoardView&) = delete;
    CardBoardView& operator=(const CardBoardView&) = delete;

    const CardBoard& board() const { return board_; }

  private:
    struct CardView {
        engine::Group picture; // back, and the face over it
        engine::Group face;
        engine::Button hitArea;
    };

    void addCard(std::size_t number, double x, double y);
    void tapCard(std::size_t number);
    // Scales the card to 0.01 and back over 2 × halfMs, showing or hiding its face in the middle.
    void turn(std::size_t number, bool faceUp, double halfMs, std::function<void()> onDone);
    void runCheck();

    AppContext& context_;
    engine::Group group_;
    CardBoard board_;
    WonHandler onWon_;
    std::vector<CardView> cards_;
};

} // namespace app
