#pragma once

#include "app/startup/view/startUp.h"
#include "app/view/AppContext.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

// The app's context on the test host over a documents folder, with a driver: what every scene's
// rig builds on. Set the host's screen and platform and the state before a test's first step.
struct AppRig {
    // The app's own pictures, also sizing images on the host; or an empty folder.
    enum class Pictures { none, app };

    // documentsRoot: an earlier rig's documents folder, to launch again over the same store;
    // empty for a fresh one.
    explicit AppRig(Pictures pictures = Pictures::none, std::filesystem::path documentsRoot = {})
        : documents(documentsRoot.empty() ? folder.path() : documentsRoot),
          resources(pictures == Pictures::app ? std::filesystem::path(VELTRANO_RESOURCE_DIR)
                                              : folder.path() / "resources") {
        if (pictures == Pictures::app)
            engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
    }

    testhost::TestEngine engine;
    testhost::Driver driver{engine.runtime};
    TempFolder folder;
    engine::DocumentsFolder documents;
    engine::ResourceFolder resources;
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ScriptedHttpClient http{
        documents, [this] { return static_cast<long long>(engine.clock.millisSinceLaunch()); }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{engine.runtime, documents, keys, tables, resources, http, state, config};

    // Start-up run and its first scene shown.
    void launch() {
        app::startUp(context);
        driver.advance(400);
        driver.runUntilIdle();
    }
    void go(std::string scene) {
        engine.runtime.scenes().gotoScene(std::move(scene));
        driver.runUntilIdle();
    }

    // The edition's start colour in the light theme, as a first start-up leaves it.
    void useStartColour() {
        state.rgb1 = 89 / 255.0;
        state.rgb2 = 157 / 255.0;
        state.rgb3 = 222 / 255.0;
    }
    // A title bar 20 + 33 high.
    void useTitleBar() {
        state.topBgY0 = 20;
        state.topBgY = 33;
    }
    engine::Display& display() { return engine.runtime.display(); }
    void useDark() { state.mainBgColor = 0.05; }

    bool printed(std::string_view line) const {
        return std::find(engine.lines.begin(), engine.lines.end(), line) != engine.lines.end();
    }
    // The table file as stored, or null when missing or not JSON.
    engine::Json file(std::string_view name) const { return tables.readTableFile(name).value_or(nullptr); }
    std::string keyFile(std::string_view name) const { return documents.read(name).value_or("<missing>"); }
};
