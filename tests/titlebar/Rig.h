/*
 * Puts an engine on the test host together with the stores, the scripted HTTP client and the app
 * state that an AppContext takes, and adds a group to draw in. The touch helpers post one phase
 * and then run the loop, so its effects are there when they return.
 */
#pragma once

#include "app/AppContext.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace titlebar {

// A runtime with a view on the scene layer, in the light theme with the edition's start colour.
struct Rig {
    // The order matters, as members are built from top to bottom: the driver needs the engine, the
    // stores need the documents folder, and the context takes its arguments from the members above
    // it.
    testhost::TestEngine engine;
    testhost::Driver driver{engine.runtime};
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::ResourceFolder resources{VELTRANO_RESOURCE_DIR};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ScriptedHttpClient http{documents, [] { return 0LL; }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{engine.runtime, documents, keys, tables, resources, http, state, config};
    engine::Group view;

    Rig() {
        engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
        state.topBgY0 = 20;
        state.topBgY = 33;
        state.rgb1 = 89 / 255.0;
        state.rgb2 = 157 / 255.0;
        state.rgb3 = 222 / 255.0;
        view = display().newGroup(display().sceneLayer());
    }

    engine::Runtime& runtime() { return engine.runtime; }
    engine::Display& display() { return engine.runtime.display(); }

    void useDark() { state.mainBgColor = 0.05; }

    // s = 0.5: the vertical content scale half the horizontal one.
    void useHalfHeightScale() {
        engine::ScreenMetrics screen;
        screen.contentScaleX = 0.5;
        screen.contentScaleY = 0.25;
        engine.host.setScreen(screen);
        // Goes from 33 to 16.5, while topBgY0 stays at 20.
        state.topBgY = 33 * 0.5;
    }

    // Use one id from press to release, so that the phases belong to the same touch.
    void press(double x, double y, int id = 99) {
        engine.runtime.touch().post(engine::TouchPhase::began, x, y, id);
        driver.runUntilIdle();
    }
    void moveTo(double x, double y, int id = 99) {
        engine.runtime.touch().post(engine::TouchPhase::moved, x, y, id);
        driver.runUntilIdle();
    }
    void release(double x, double y, int id = 99) {
        engine.runtime.touch().post(engine::TouchPhase::ended, x, y, id);
        driver.runUntilIdle();
    }
};

// The tolerance takes up rounding in parts such as 89 / 255.
inline void expectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-9);
    EXPECT_NEAR(actual.g, expected.g, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
}

} // namespace titlebar
