#pragma once

#include "GrownBanks.h"
#include "app/startup/view/registerScenes.h"
#include "app/view/AppContext.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"

#include <filesystem>
#include <string>

// A scene to leave another for, which removes it as every scene of the app does.
class RestScene : public engine::Scene {
  public:
    explicit RestScene(engine::SceneManager& scenes) : scenes_(scenes) {}
    void show(engine::ScenePhase phase) override {
        if (auto previous = scenes_.previousName(); phase == engine::ScenePhase::did && previous)
            scenes_.removeScene(*previous);
    }

  private:
    engine::SceneManager& scenes_;
};

// The app's scenes on the test host over a fresh documents folder, with 社會 單選題 chosen, a title
// bar 20 + 33 high and the scene "rest" to leave a scene for.
struct AppOnTestHost {
    explicit AppOnTestHost(const std::string& name)
        : documents(fresh(std::filesystem::temp_directory_path() / name)),
          resources(VELTRANO_BENCH_RESOURCES),
          http(documents, [] { return 0LL; }), context{engine.runtime, documents, keys,  tables,
                                                       resources,      http,      state, config} {
        engine.host.setResourceFolder(VELTRANO_BENCH_RESOURCES);
        chooseSocietySingleChoice(state, keys);
        state.topBgY0 = 20;
        state.topBgY = 33;
        app::registerScenes(context);
        auto& scenes = engine.runtime.scenes();
        scenes.define("rest", [&scenes] { return std::make_unique<RestScene>(scenes); });
        go("rest");
    }

    void go(const char* scene) {
        engine.runtime.scenes().gotoScene(scene);
        engine.runtime.loop().runUntilIdle();
    }

    static std::filesystem::path fresh(const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        return folder;
    }

    testhost::TestEngine engine;
    testhost::Driver driver{engine.runtime};
    engine::DocumentsFolder documents;
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};
    engine::ResourceFolder resources;
    engine::ScriptedHttpClient http;
    app::AppState state;
    app::AppConfig config;
    app::AppContext context;
};
