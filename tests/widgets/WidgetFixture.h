/*
 * Sets up an engine, a driver and a text log for widget tests. A test builds a button from
 * loggingButton, plays a gesture with touchPath, then compares log, which the button's callbacks
 * fill in the order they run. Those callbacks capture the fixture, so they must not run after it
 * is gone.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/PickerWheel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct WidgetTest : ::testing::Test {
    testhost::TestEngine engine;
    // Members initialise in declaration order, so engine stays above driver and rt, which both
    // bind to its runtime.
    testhost::Driver driver{engine.runtime};
    engine::Runtime& rt = engine.runtime;
    std::vector<std::string> log;

    // A 100 by 40 rect button centred at (160, 100) that logs its phases and releases.
    engine::ButtonOptions loggingButton(const engine::Group& parent = {}) {
        (void)parent;
        engine::ButtonOptions o;
        o.id = "b";
        o.x = 160;
        o.y = 100;
        o.width = 100;
        o.height = 40;
        o.shape = engine::ButtonShape::rect;
        o.label = "OK";
        o.onEvent = [this](const engine::ButtonEvent& e) { log.push_back(std::string(phaseName(e.phase))); };
        o.onRelease = [this](const engine::ButtonEvent& e) { log.push_back("release " + e.id); };
        return o;
    }

    // A finger that goes down, moves through the points, and lifts at the last one.
    void touchPath(std::vector<engine::Point> points, double stepMs = 10) {
        // Read once, before events can grow the log, so the whole gesture keeps one id; with three
        // entries logged it is 903.
        const int id = 900 + static_cast<int>(log.size());
        auto& touch = rt.touch();
        // The list must hold at least one point. A single point gives a press and a lift with no
        // time advanced between them.
        touch.post(engine::TouchPhase::began, points.front().x, points.front().y, id);
        driver.runUntilIdle();
        for (std::size_t i = 1; i < points.size(); ++i) {
            driver.advance(stepMs);
            touch.post(engine::TouchPhase::moved, points[i].x, points[i].y, id);
            driver.runUntilIdle();
        }
        touch.post(engine::TouchPhase::ended, points.back().x, points.back().y, id);
        driver.runUntilIdle();
    }
};
