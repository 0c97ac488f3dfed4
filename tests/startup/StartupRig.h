#pragma once

#include "app/AppContext.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

// A test host with an app context over a documents folder: a fresh one, or the folder of an
// earlier rig to launch again over the same store. Set the host's screen and platform, the
// native models' host side and the config before starting up.
struct StartupRig {
    explicit StartupRig(std::filesystem::path root = {}) : documents(root.empty() ? folder.path() : root) {
        engine.runtime.scenes().addShownListener([this](const std::string& name) { shown.push_back(name); });
    }

    testhost::TestEngine engine;
    TempFolder folder;
    engine::DocumentsFolder documents;
    engine::ResourceFolder resources{folder.path() / "resources"};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ScriptedHttpClient http{
        documents, [this] { return static_cast<long long>(engine.clock.millisSinceLaunch()); }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{engine.runtime, documents, keys, tables, resources, http, state, config};
    testhost::Driver driver{engine.runtime};
    // Scenes in the order they were shown.
    std::vector<std::string> shown;

    bool hasFile(std::string_view name) const { return documents.exists(name); }
    std::string keyFile(std::string_view name) const { return documents.read(name).value_or("<missing>"); }
};
