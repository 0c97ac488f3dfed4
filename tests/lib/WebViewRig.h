#pragma once

#include "app/StoredKeys.h"
#include "app/startup/view/BackKey.h"
#include "support/AppRig.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

// Services at short addresses, so that each case shows its path in full.
inline app::Addresses testAddresses() {
    app::Addresses addresses;
    addresses.dictionaries = {"https://cambridge.test", "https://dictcn.test", "https://yahoo.test",
                              "https://oxford.test", "https://translate.test"};
    return addresses;
}

// Their look-up addresses before the word.
inline constexpr std::string_view kCambridge =
    "https://cambridge.test/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/"
    "direct/?q=";
inline constexpr std::string_view kCambridgeSimplified =
    "https://cambridge.test/zht/%E8%A9%9E%E5%85%B8/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/"
    "direct/?q=";

inline constexpr std::string_view kTranslate = "https://translate.test/?hl=zh-TW#en/zh-TW/";

inline std::string at(std::string_view lookUp, std::string_view word) {
    return std::string(lookUp) + std::string(word);
}

// The app's pictures and a title bar 20 + 33 high on the test host (s = 1), with the back key
// heard as start-up hears it, and the places of the browser's bar and chooser.
struct WebViewRig : AppRig {
    static constexpr double kBarY = 20 + 35 / 2.0;
    static constexpr double kBackX = 32;
    static constexpr double kForwardX = 96;
    static constexpr double kDictionaryX = 160;
    static constexpr double kReloadX = 224;
    static constexpr double kCloseX = 288;
    static constexpr double kChooserBackX = 20;
    static constexpr double kChooserBackY = 20 + 33 / 2.0;

    WebViewRig() : AppRig(Pictures::app) {
        useTitleBar();
        useStartColour();
        config.addresses = testAddresses();
        engine.runtime.appEvents().addKeyListener(
            [this](const engine::KeyEvent& event) { return app::onKeyEvent(context, event); });
    }

    // The middle of row n (1 to 5) of the chooser, which starts under the title bar.
    static double rowY(int n) { return 53 + 52 * (n - 0.5); }

    bool open() {
        if (context.viewState.webGroup && context.viewState.webGroup.isRemoved())
            return false;
        return static_cast<bool>(context.viewState.webGroup);
    }
    double groupX() const { return context.viewState.webGroup.x(); }
    std::vector<std::string> history() const { return engine.native.history(context.viewState.webView); }
    int historyIndex() const { return engine.native.historyIndex(context.viewState.webView); }
    std::string page() const { return context.viewState.webView.url(); }
    void tapBar(double x) {
        driver.tapAt(x, kBarY);
        driver.runUntilIdle();
    }
    // Taps row n of the chooser once the tap guard of the press before has run out.
    void pick(int n) {
        driver.advance(30);
        driver.tapAt(160, rowY(n));
        driver.runUntilIdle();
    }
    std::string chosen() const { return keyFile(app::keys::kSelectDic); }
};
