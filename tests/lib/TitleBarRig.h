#pragma once

#include "support/AppRig.h"

#include <gtest/gtest.h>

namespace titlebar {

// A runtime with a view on the scene layer, in the light theme with the edition's start colour.
struct Rig : AppRig {
    engine::Group view;

    Rig() : AppRig(Pictures::app) {
        useTitleBar();
        useStartColour();
        view = display().newGroup(display().sceneLayer());
    }

    engine::Runtime& runtime() { return engine.runtime; }

    // s = 0.5: the vertical content scale half the horizontal one.
    void useHalfHeightScale() {
        engine::ScreenMetrics screen;
        screen.contentScaleX = 0.5;
        screen.contentScaleY = 0.25;
        engine.host.setScreen(screen);
        state.topBgY = 33 * 0.5;
    }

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

inline void expectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-9);
    EXPECT_NEAR(actual.g, expected.g, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
}

} // namespace titlebar
