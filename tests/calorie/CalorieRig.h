#pragma once

#include "DiaryFiles.h"
#include "support/SideToolsRig.h"

#include <gtest/gtest.h>

// The calorie diary reached as from the side-tools menu, with the stored days and the entry
// dialog driven as a user would.
struct CalorieRig : SideToolsRig {
    // 23:59:30 on 7 March 2024 (UTC, which the virtual clock's local time is).
    static constexpr std::int64_t kBeforeMidnight = 1709855970;

    CalorieRig() { rig.engine.clock.setEpochSeconds(kBeforeMidnight); }

    void store(const std::vector<StoredDay>& days) const { DiaryFiles::storeIn(rig.tables, days); }
    std::vector<StoredDay> stored() const { return DiaryFiles::storedIn(rig.tables); }
    void openList() {
        go("cardGame0");
        go("calorie");
    }
    engine::Scene* listScene() { return rig.engine.runtime.scenes().scene("calorie"); }

    std::optional<testhost::FoundObject> text(std::string_view shown) const {
        return driver().topmostVisibleText(shown);
    }
    // Types into the dialog's field and presses "送出".
    void enter(std::string_view typed) {
        ASSERT_TRUE(driver().focusedInput()) << "a dialog's field has the keyboard";
        driver().type(typed);
        driver().runUntilIdle();
        ASSERT_TRUE(tap("送出"));
    }
    bool dialogOpen() const { return rig.driver.topmostVisibleText("送出").has_value(); }
    void advance(double ms) { rig.driver.advance(ms); }
    std::string key(std::string_view name) const { return rig.keyFile(name); }
};
