#pragma once

#include "app/setting/view/PlaceholderScene.h"
#include "app/startup/view/BackKey.h"
#include "app/startup/view/registerScenes.h"
#include "support/AppRig.h"

#include <memory>
#include <string_view>

// The app's scenes on a phone with the side tools' way in: a stand-in for the colour and
// star-icon chooser "UI_setting1", which clears the card game's difficulty whenever it loads as
// the chooser does, and the back key heard as start-up hears it.
struct SideToolsRig {
    AppRig rig{AppRig::Pictures::app};

    SideToolsRig() {
        rig.useTitleBar();
        rig.useStartColour();
        app::registerScenes(rig.context);
        rig.engine.runtime.scenes().define("UI_setting1", [this] {
            rig.state.cardLv.reset();
            return std::make_unique<app::PlaceholderScene>(rig.context, "UI_setting1");
        });
        rig.engine.runtime.appEvents().addKeyListener(
            [this](const engine::KeyEvent& event) { return app::onKeyEvent(rig.context, event); });
    }

    testhost::Driver& driver() { return rig.driver; }
    const testhost::Driver& driver() const { return rig.driver; }
    void go(std::string scene) { rig.go(std::move(scene)); }
    std::optional<std::string> scene() const { return rig.driver.currentScene(); }
    bool shows(std::string_view text) const { return rig.driver.topmostVisibleText(text).has_value(); }
    bool back() {
        const bool consumed = rig.driver.pressKey("back");
        rig.driver.runUntilIdle();
        return consumed;
    }
    // A touch that goes down and up at one point, as a finger's tap.
    void tapAt(double x, double y) {
        rig.driver.tapAt(x, y);
        rig.driver.runUntilIdle();
    }
    // Taps the first object of that id.
    bool tapId(std::string_view id) {
        const auto found = rig.driver.findId(id);
        if (found.empty())
            return false;
        rig.driver.tap(found.front().object);
        rig.driver.runUntilIdle();
        return true;
    }
    bool tap(std::string_view text) {
        const bool found = rig.driver.tap(text);
        rig.driver.runUntilIdle();
        return found;
    }
};
