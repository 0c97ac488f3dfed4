#pragma once

#include "app/AppContext.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <string>

namespace stars {

// A runtime with the app's pictures, a fresh documents folder and a header group on the scene
// layer, in the light theme with a blue theme colour.
struct MarksRig {
    testhost::TestEngine engine;
    testhost::Driver driver{engine.runtime};
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::ResourceFolder resources{VELTRANO_RESOURCE_DIR};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ScriptedHttpClient http{documents, [] { return 0LL; }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{engine.runtime, documents, keys, tables, resources, http, state, config};
    engine::Group header;

    MarksRig() {
        engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
        state.rgb1 = 89 / 255.0;
        state.rgb2 = 157 / 255.0;
        state.rgb3 = 222 / 255.0;
        header = engine.runtime.display().newGroup(engine.runtime.display().sceneLayer());
    }

    engine::Display& display() { return engine.runtime.display(); }
    void useDark() { state.mainBgColor = 0.05; }

    // The table file as stored, or null when missing or not JSON.
    engine::Json file(std::string_view name) const { return tables.readTableFile(name).value_or(nullptr); }

    bool printed(std::string_view line) const {
        return std::find(engine.lines.begin(), engine.lines.end(), line) != engine.lines.end();
    }
};

} // namespace stars
