#pragma once

#include "app/AppContext.h"
#include "app/scenes/registerScenes.h"
#include "engine/http/HttpOnLoop.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace results {

// A scene that stays until told otherwise, standing in for the quiz and the paper list.
class StandIn : public engine::Scene {};

// The app's scenes over a fresh documents folder, with stand-ins for "quiz" and "level1"
// that leave the scene they came from in place, so that a test can still look at it.
struct ResultsRig {
    testhost::TestEngine engine;
    testhost::Driver driver{engine.runtime};
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::ResourceFolder resources{VELTRANO_RESOURCE_DIR};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ScriptedHttpClient http{
        documents, [this] { return static_cast<long long>(engine.clock.millisSinceLaunch()); }};
    app::AppState state;
    app::AppConfig config;
    app::AppContext context{engine.runtime, documents, keys, tables, resources, http, state, config};
    engine::HttpOnLoop httpOnLoop{engine.runtime.loop(), http};

    ResultsRig() {
        engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
        state.topBgY0 = 20;
        state.topBgY = 33;
        state.rgb1 = 89 / 255.0;
        state.rgb2 = 157 / 255.0;
        state.rgb3 = 222 / 255.0;
        state.select0 = "國文";
        state.select1 = "選擇題";
        state.select2 = std::string("113年");
        app::registerScenes(context);
        auto& scenes = engine.runtime.scenes();
        for (auto name : {"quiz", "level1"})
            scenes.define(name, [] { return std::make_unique<StandIn>(); });
    }

    void go(const std::string& scene) {
        engine.runtime.scenes().gotoScene(scene);
        driver.runUntilIdle();
    }

    bool shows(std::string_view text) const {
        const auto texts = driver.visibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

} // namespace results
