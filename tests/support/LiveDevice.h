#pragma once

#include "app/startup/view/registerScenes.h"
#include "app/view/AppContext.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/HttpOnLoop.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "support/NetworkWait.h"

#include <cstdint>
#include <filesystem>
#include <string>

// One device: the app with its scenes over the real HTTP client, on a documents folder of its own,
// for the tests that talk to the stand-in bank server.
struct LiveDevice {
    // 27 December 2026, 09:00 UTC.
    static constexpr std::int64_t kMorning = 1798362000;

    LiveDevice(const std::filesystem::path& folder, const std::string& bankServer,
               std::int64_t epochSeconds = kMorning)
        : documents(folder) {
        std::filesystem::create_directories(folder);
        engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
        config.addresses.bankServer = bankServer;
        engine.clock.setEpochSeconds(epochSeconds);
        app::registerScenes(context);
    }

    void open(std::string scene) {
        engine.runtime.scenes().gotoScene(std::move(scene));
        driver.runUntilIdle();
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
