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
// The buttons are drawn large and scaled down, which keeps their rounded ends smooth.
constexpr double kButtonScale = 0.3125;
const engine::Color kDarkPanelTint = engine::Color::bytes(29, 39, 52);
const engine::Color kDarkButtonFill{0.17411764705882352, 0.24941176470588233, 0.3670588235294117, 1};

} // namespace

void roundedAlert(AppContext& context, std::string_view title, std::string_view message,
                  const engine::Group& group, std::function<void()> onYes, std::function<void()> onNo) {
    engine::Runtime& runtime = context.runtime;
    const AppState& state = context.state;
    auto& display = runtime.display();
    const double s = context.s();
    const bool dark = isDark(state);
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
    for (int step = 0; step < kMessageShrinkSteps && messageText.height() > kMessageMaxHeight; ++step) {
        messageText.setFontSize(messageText.fontSize() - kMessageShrinkStep);
    }

    const engine::Color fill = dark ? kDarkButtonFill : themeColor(state);
    const double buttonY = kPanelY + panelHeight / 2 - 25 * s;
    const struct {
        const char* label;
        double x;
        std::function<void()> then;
    } buttons[] = {{"NO", 160 - 87.5, std::move(onNo)}, {"YES", 160 + 87.5, std::move(onYes)}};
    for (const auto& entry : buttons) {
        engine::ButtonOptions options;
        options.shape = engine::ButtonShape::roundedRect;
        options.x = entry.x;
        options.y = buttonY;
        options.width = 281.3529411764706;
        options.height = 105 * s;
        options.cornerRadius = 52.5 * s;
        options.fillColor = fill;
        options.fillColorOver = {fill.r, fill.g, fill.b, 0.6};
        options.onRelease = [&runtime, dialog, then = entry.then](const engine::ButtonEvent&) {
            alertParts::closeOnNextTurn(runtime, dialog, then);
        };
        engine::newButton(runtime, dialog, options).setScale(kButtonScale, kButtonScale);

        engine::TextOptions labelOptions;
        labelOptions.text = entry.label;
        labelOptions.x = entry.x;
        labelOptions.y = buttonY;
        labelOptions.font = std::string(engine::kSystemFontBold);
        labelOptions.fontSize = 15;
        display.newText(dialog, labelOptions).setFillColor(1, 1, 1);
    }
}

} // namespace app
