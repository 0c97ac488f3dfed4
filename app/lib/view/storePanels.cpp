/*
 * Builds a panel with a title, a message and two buttons, and uses it for two requests: opening
 * the store page and asking for a rating. The two public functions supply only the texts and the
 * confirm action, while storePanel does the layout, the fade and the closing. Both buttons close
 * through closeOnNextTurn, but only the confirm button hands it an action to run.
 */
#include "app/StoredKeys.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/alertParts.h"
#include "app/lib/view/btn.h"
#include "app/view/Theme.h"

#include <functional>

namespace app {

namespace {

constexpr double kPanelY = 220;

// The shared layout of the update and rating panels; "確 認" runs onConfirm, then the panel goes.
void storePanel(AppContext& context, std::string_view title, std::string_view message,
                const engine::Group& group, std::function<void()> onConfirm) {
    if (!group) {
        return; // the panel belongs to its caller's view; there is nowhere to put one
    }
    engine::Runtime& runtime = context.runtime;
    auto& display = runtime.display();
    const double s = context.s();

    engine::Group panel = display.newGroup(group);
    // The panel starts invisible so that the transition has a range to cover; what is added to the
    // group afterwards fades in with it.
    panel.setAlpha(0);
    engine::TransitionOptions fadeIn;
    fadeIn.time = 250;
    runtime.transitions().to(panel, {{"alpha", 1}}, fadeIn);

    // Added first, so that the body, title strip, texts and buttons lie over it.
    alertParts::addBackdrop(runtime, panel);
    // With s = 1 the body runs from 165 to 275, the title strip above it from 135 to 165, and the
    // buttons are centred at 255.
    const double panelTop = kPanelY - 55 * s;
    const double panelBottom = kPanelY + 55 * s;
    display.newRect(panel, 160, kPanelY, 280, 110 * s).setFillColor(1, 1, 1);
    display.newRect(panel, 160, panelTop - 15 * s, 280, 30 * s).setFillColor(themeColor(context.state));

    engine::TextOptions titleOptions;
    titleOptions.text = std::string(title);
    titleOptions.x = 160;
    titleOptions.y = panelTop - 15 * s;
    titleOptions.fontSize = 16;
    display.newText(panel, titleOptions).setFillColor(1, 1, 1);

    engine::TextOptions messageOptions;
    messageOptions.text = std::string(message);
    messageOptions.x = 160;
    messageOptions.y = panelTop + 15 * s;
    messageOptions.fontSize = 14;
    messageOptions.align = engine::TextAlign::center;
    engine::Text messageText = display.newText(panel, messageOptions);
    // Anchored at its top edge, the message grows downwards, so a second line does not push the
    // first up into the title strip.
    messageText.setAnchorY(0);
    messageText.setFillColor(0, 0, 0, 0.85);

    btn1(
        context, "確 認", 100, panelBottom - 20, 80, 29,
        [&runtime, panel, onConfirm = std::move(onConfirm)](const engine::ButtonEvent&) {
            // The panel and the action are held by value, since storePanel has long returned when
            // the tap comes; the runtime is a reference and must outlive the panel.
            alertParts::closeOnNextTurn(runtime, panel, onConfirm);
        },
        panel);
    btn1(
        context, "取 消", 220, panelBottom - 20, 80, 29,
        [&runtime, panel](const engine::ButtonEvent&) { alertParts::closeOnNextTurn(runtime, panel); },
        panel);
}

} // namespace

void newVersion(AppContext& context, std::string_view title, std::string_view message,
                const engine::Group& group) {
    storePanel(context, title, message, group, [&context] {
        context.runtime.print(context.platformName());
        const SisterApp& app = context.config.sisterApp;
        // The page is chosen at the tap, from the same configuration record that rateAlert takes
        // its ids from.
        context.runtime.system().openUrl(context.isAndroid() ? app.androidStorePage : app.iOSStorePage);
    });
}

void rateAlert(AppContext& context, std::string_view title, const engine::Group& group) {
    storePanel(context, title, "喜歡這個APP嗎?\n希望您可以給我們評分唷!", group, [&context] {
        context.runtime.print(context.platformName());
        engine::StoreRequest request;
        request.popup = engine::StorePopup::rating;
        // Both platforms' ids go into the one request; there is no platform branch here as there
        // is in newVersion.
        request.androidPackageName = context.config.sisterApp.androidPackageName;
        request.iOSAppId = context.config.sisterApp.iOSAppId;
        context.runtime.system().showStorePopup(request);
        // Confirming raises the stored count by 500, with an unset count read as 0: 12 becomes
        // 512. Cancelling leaves it unchanged.
        context.keys.writeKey(keys::kOpenTimes, context.keys.readNumberOr(keys::kOpenTimes, 0) + 500);
    });
}

} // namespace app
