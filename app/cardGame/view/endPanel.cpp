/*
 * Puts the result of a won game over the board: a dim, then a title bar with the stars, and below
 * it the time and two buttons. Heights and vertical distances are multiplied by the context's s
 * while widths are not, so the parts keep their places relative to each other. The buttons just
 * call the two callbacks; what happens next is up to the caller.
 */
#include "app/cardGame/view/endPanel.h"

#include "app/lib/view/btn.h"
#include "app/lib/view/touchAreas.h"
#include "app/view/Theme.h"

#include <string>

namespace app {

namespace {

constexpr double kPanelWidth = 270;
constexpr double kBarHeight = 40;
constexpr double kBodyHeight = 120;
constexpr double kBarY = 180;
constexpr double kFadeMs = 250;

} // namespace

void showEndPanel(AppContext& context, const engine::Group& group, const CardLevel& level,
                  const FinishedGame& game, std::function<void()> onAgain, std::function<void()> onBack) {
    auto& display = context.runtime.display();
    const double s = context.s();
    const double x = context.config.content.centreX;
    addBackdrop(context, group, {0, 0, 0, 0.6});

    engine::Group panel = display.newGroup(group);
    const double barY = kBarY * s;
    // The bar spans 160 to 200 times s; a body centre at 180 + 80 = 260 makes the body span 200 to
    // 320 times s, so the two meet without a gap.
    const double bodyY = barY + (kBarHeight + kBodyHeight) / 2 * s;
    engine::DisplayObject body = display.newRect(panel, x, bodyY, kPanelWidth, kBodyHeight * s);
    body.setFillColor(themeBackground(context.state.mainBgColor));
    engine::DisplayObject bar = display.newRect(panel, x, barY, kPanelWidth, kBarHeight * s);
    bar.setFillColor(themeColor(context.state));

    engine::TextOptions title;
    title.text = "太棒了";
    title.x = x;
    title.y = barY;
    title.font = std::string(engine::kSystemFontBold);
    title.fontSize = 18;
    display.newText(panel, title).setFillColor(1, 1, 1);

    const double right = x + kPanelWidth / 2 - 10;
    engine::TextOptions stars;
    stars.text = "+ " + std::to_string(level.stars());
    stars.x = right;
    stars.y = barY;
    stars.fontSize = 15;
    engine::Text starsText = display.newText(panel, stars);
    starsText.setAnchorX(1);
    starsText.setFillColor(1, 1, 1);
    // The star is placed from the measured text width, so the text must exist first. With an
    // 18-wide picture, the offset of 12 leaves 3 units between them.
    engine::DisplayObject star = display.newImage(panel, "images/star1.png", 18, 18 * s);
    star.setPosition(right - starsText.width() - 12, barY);

    engine::TextOptions message;
    message.text = "使用時間 " + timeText(game.time) + " 秒" + (game.newBest ? " (新紀錄)" : "");
    message.x = x;
    message.y = bodyY - 25 * s;
    message.fontSize = 16;
    display.newText(panel, message).setFillColor(engine::Color::grey(isDark(context.state) ? 0.9 : 0.15));

    const double buttonsY = bodyY + 25 * s;
    // Both callbacks are called without a test for emptiness, so the caller has to supply them.
    btn1(
        context, "再來一場", x - 65, buttonsY, 110, 36,
        [onAgain = std::move(onAgain)](const engine::ButtonEvent&) { onAgain(); }, panel);
    btn1(
        context, "返回", x + 65, buttonsY, 110, 36,
        [onBack = std::move(onBack)](const engine::ButtonEvent&) { onBack(); }, panel);

    // Just the panel fades in; the dim is a child of the outer group and is there at once.
    panel.setAlpha(0);
    engine::TransitionOptions fade;
    fade.time = kFadeMs;
    context.runtime.transitions().to(panel, {{"alpha", 1}}, fade);
}

} // namespace app
