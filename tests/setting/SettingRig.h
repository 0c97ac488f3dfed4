#pragma once

#include "app/StoredKeys.h"
#include "support/AppRig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace keys = app::keys;

// A launched app on the home scene of 英文, with the app's pictures, from which a test opens the
// settings as a user would.
struct SettingRig : AppRig {
    SettingRig() : AppRig(Pictures::app) {
        engine.runtime.scenes().addShownListener([this](const std::string& name) { shown.push_back(name); });
        keys.writeKey(keys::kSelect0, "英文");
    }

    std::vector<std::string> shown; // scenes in the order they were shown

    // Start-up, then the home scene's settings button.
    void openSettings() {
        if (!driver.currentScene())
            launch();
        // The settings button stands on the line of the subject's title.
        const auto title = driver.topmostVisibleText("英文");
        ASSERT_TRUE(title);
        driver.tapAt(22, title->y);
        driver.runUntilIdle();
        ASSERT_EQ(driver.currentScene(), "setting");
    }

    double rowTop() const { return state.topBgY0 + state.topBgY; }

    // The row's label as drawn, scrolled into view first.
    testhost::FoundObject label(std::string_view text) {
        auto found = driver.findText(text);
        EXPECT_FALSE(found.empty()) << "no row " << text;
        if (found.empty())
            return {};
        const double listTop = rowTop() + 20;
        for (int tries = 0; tries < 5 && (found.back().y > 455 || found.back().y < listTop); ++tries) {
            const double by = found.back().y > 455 ? -150 : 150;
            driver.drag(160, 300, 160, 300 + by, 300);
            driver.advance(3000); // let the fling run out
            found = driver.findText(text);
        }
        return found.back();
    }

    // The square control at the right end of the row.
    void tapSquare(std::string_view row) {
        const auto at = label(row);
        driver.tapAt(278, at.y);
        driver.runUntilIdle();
    }

    // The drawn object with this id in the row of the label.
    std::optional<testhost::FoundObject> inRow(std::string_view row, std::string_view id) {
        const auto at = label(row);
        for (const auto& found : driver.findId(id)) {
            if (std::abs(found.y - at.y) < 1)
                return found;
        }
        return std::nullopt;
    }
    bool tickShown(std::string_view row) {
        const auto tick = inRow(row, "tick");
        EXPECT_TRUE(tick) << "no tick in " << row;
        return tick && tick->visible;
    }

    // Touches the screen away from the wheel and the rows' controls: the top of the list.
    void touchOutside() {
        driver.tapAt(160, rowTop() + 5);
        driver.runUntilIdle();
    }

    bool showsText(std::string_view text) const {
        const auto texts = driver.visibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    int timesShown(std::string_view scene) const {
        return static_cast<int>(std::count(shown.begin(), shown.end(), scene));
    }
};
