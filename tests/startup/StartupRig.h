#pragma once

#include "app/AppContext.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "support/TempFolder.h"

#include <memory>

// A test host with a fresh documents folder and an app context over it. Set the host's screen,
// platform and the config before starting up; the context reads them as it goes.
struct StartupRig {
    testhost::TestEngine engine;
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::ResourceFolder resources{folder.path() / "resources"};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ScriptedHttpClient http{
        documents, [this] { return static_cast<long long>(engine.clock.millisSinceLaunch()); }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{engine.runtime, documents, keys, tables, resources, http, state, config};
    testhost::Driver driver{engine.runtime};
};
