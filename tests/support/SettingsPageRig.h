#pragma once

#include "app/setting/view/PlaceholderScene.h"
#include "app/startup/view/BackKey.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <memory>
#include <string>

// The app's scenes and pictures on the test host under a title bar 20 + 33 high (s = 1), the back
// key heard as start-up hears it, for the pages the settings lead to. The settings scene is a
// stand-in that counts how often it is built, so a test sees it made afresh.
struct SettingsPageRig : AppRig {
    SettingsPageRig() : AppRig(Pictures::app) {
        useTitleBar();
        useStartColour();
        app::registerScenes(context);
        engine.runtime.scenes().define("setting", [this] {
            ++settingsBuilt;
            return std::make_unique<app::PlaceholderScene>(context, "setting");
        });
        engine.runtime.appEvents().addKeyListener(
            [this](const engine::KeyEvent& event) { return app::onKeyEvent(context, event); });
    }

    // From the settings, as its rows do.
    void openFromSettings(std::string page) {
        go("setting");
        go(std::move(page));
    }
    void pressBack() {
        driver.pressKey("back");
        driver.runUntilIdle();
    }

    int settingsBuilt = 0;
};
