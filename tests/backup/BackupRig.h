#pragma once

#include "app/StoredKeys.h"
#include "support/LiveDevice.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

// One device: the app over the real HTTP client on a documents folder, on the backup scene.
struct BackupDevice : LiveDevice {
    using LiveDevice::LiveDevice;

    void open() { LiveDevice::open("backup"); }
    // Runs the loop until every reply has been handled, for at most ten seconds.
    void waitForNetwork() { waitForReplies(driver, http); }
    // The one open alert's message, answered with "OK"; empty when none is open.
    std::string answerAlert() {
        auto open = driver.alerts();
        if (open.size() != 1)
            return {};
        std::string message = open[0].message;
        driver.answerAlert("OK");
        return message;
    }
    std::string backUp() {
        driver.tap("備份資料");
        driver.runUntilIdle();
        driver.tap("YES");
        waitForNetwork();
        return answerAlert();
    }
    std::string restore(const std::string& typed) {
        driver.tap("回復資料");
        driver.advance(200);
        driver.type(typed);
        driver.tap("送出");
        waitForNetwork();
        return answerAlert();
    }
};
