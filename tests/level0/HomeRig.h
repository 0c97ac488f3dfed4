#pragma once

#include "app/StoredKeys.h"
#include "startup/StartupRig.h"

#include <algorithm>
#include <string>
#include <vector>

namespace keys = app::keys;

// A launched app: start-up run and its first scene shown.
struct HomeRig : StartupRig {
    using StartupRig::StartupRig;

    // Picks the subject in the picker, which leads back to the home scene.
    void pick(std::string_view subject) {
        driver.tap(subject);
        driver.runUntilIdle();
    }

    // Every drawn object with this id, in drawing order.
    std::vector<testhost::FoundObject> withId(std::string_view id) const { return driver.findId(id); }
    // Where the bank's name is drawn (the name itself, over its shadow copy).
    double nameY(std::string_view bank) const { return driver.findText(bank).back().y; }
    int timesShown(std::string_view scene) const {
        return static_cast<int>(std::count(shown.begin(), shown.end(), scene));
    }
};
