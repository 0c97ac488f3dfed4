/*
 * Builds a yes-or-no dialog inside the given group, adding backdrop, panel, texts and buttons from
 * back to front. Vertical places are derived from the panel's centre and its height, which grows
 * with s, so the parts keep their position relative to the panel. The two answers are moved into
 * their buttons, and nothing is returned to the caller.
 */
#include "app/lib/view/alert.h"
#include "app/lib/view/alertParts.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <cmath>

namespace app {

namespace {

constexpr double kPanelY = 220;
constexpr double kMessageMaxHeight = 40;
constexpr double kMessageShrinkStep = 0.5;
constexpr int kMessageShrinkSteps = 20;
const engine::Color kDarkPanelTint = engine::Color::bytes(29, 39, 52);
// The dark bar colour times 1.2.
const engine::Color kDarkButtonFill{0.17411764705882352, 0.24941176470588233, 0.3670588235294117, 1};

} // namespace

void roundedAlert(AppContext& context, std::string_view title, std::string_view message,
                  const engine::Group& group, std::function<void()> onYes, std::function<void()> onNo) {
    engine::Runtime& runtime = context.runtime;
    const AppState& state = context.state;
    auto& display = runtime.display();
    const double s = context.s();
    const bool dark = isDark(state);
    // Text contrasts with the background: mainBgColor 1 gives black, 0 gives white.
    const engine::Color grey = engine::Color::grey(std::abs(1 - state.mainBgColor));

    engine::Group dialog = display.newGroup(group);
    alertParts::addBackdrop(runtime, dialog);

    const double panelHeight = 139.5 * s;
    engine::DisplayObject panel = display.newImage(dialog, "lib/alert/alertRect.png", 296, panelHeight);
    panel.setPosition(160, kPanelY);
    if (dark) {
        panel.setFillColor(kDarkPanelTint);
    }

    engine::TextOptions titleOptions;
    titleOptions.text = std::string(title);
    titleOptions.x = 160;
    // With s = 1 the panel is 139.5 high, which puts the title at about 172.6, the message at
    // 210.6 and the buttons at 264.75.
    titleOptions.y = kPanelY - 0.34 * panelHeight;
    titleOptions.fontSize = 18.5;
    display.newText(dialog, titleOptions).setFillColor(grey);

    engine::TextOptions messageOptions;
    messageOptions.text = std::string(message);
    messageOptions.x = 160;
    messageOptions.y = kPanelY - 0.0675 * panelHeight;
    messageOptions.fontSize = 15;
    engine::Text messageText = display.newText(dialog, messageOptions);
    messageText.setFillColor(grey.r, grey.g, grey.b, 0.6);
    // The height is measured again after each step. At most 20 steps of 0.5 take the font from 15
    // down to 5, so the loop ends even if the message still does not fit.
    for (int step = 0; step < kMessageShrinkSteps && messageText.height() > kMessageMaxHeight; ++step) {
        messageText.setFontSize(messageText.fontSize() - kMessageShrinkStep);
    }

    const engine::Color fill = dark ? kDarkButtonFill : themeColor(state);
    const double buttonY = kPanelY + panelHeight / 2 - 25 * s;
    alertParts::addPillButton(runtime, dialog, "NO", 160 - 87.5, buttonY, s, fill, std::move(onNo));
    alertParts::addPillButton(runtime, dialog, "YES", 160 + 87.5, buttonY, s, fill, std::move(onYes));
}

} // namespace app
