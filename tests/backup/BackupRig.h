#pragma once

#include "app/StoredKeys.h"
#include "app/startup/view/registerScenes.h"
#include "app/view/AppContext.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/HttpOnLoop.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "support/NetworkWait.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

// One device: the app over the real HTTP client on a documents folder, on the backup scene.
struct BackupDevice {
    BackupDevice(const std::filesystem::path& folder, const std::string& bankServer,
                 std::int64_t epochSeconds = kMorning)
        : documents(folder) {
        std::filesystem::create_directories(folder);
        engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
        config.addresses.bankServer = bankServer;
        engine.clock.setEpochSeconds(epochSeconds);
        app::registerScenes(context);
    }

    // 27 December 2026, 09:00 UTC.
    static constexpr std::int64_t kMorning = 1798362000;

    void open() {
        engine.runtime.scenes().gotoScene("backup");
        driver.runUntilIdle();
    }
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

    testhost::TestEngine engine;
    testhost::Driver driver{engine.runtime};
    engine::DocumentsFolder documents;
    engine::ResourceFolder resources{VELTRANO_RESOURCE_DIR};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::CurlHttpClient http{documents};
    engine::HttpOnLoop onLoop{engine.runtime.loop(), http};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{engine.runtime, documents, keys, tables, resources, http, state, config};
};
