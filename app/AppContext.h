#pragma once

#include "app/AppState.h"
#include "app/config.h"
#include "app/lib/BankText.h"
#include "engine/Files.h"
#include "engine/KeyStore.h"
#include "engine/Runtime.h"
#include "engine/TableStore.h"
#include "engine/http/HttpClient.h"

#include <string>

namespace app {

// What every scene and module gets: the engine, the stores, the network, the shared state and
// the build's settings. Native controls (status bar, system bars, tracking consent,
// audio mixing, alerts, web views) are the runtime's models. Made once by the program (or a test) and
// outlives every scene.
struct AppContext {
    engine::Runtime& runtime;
    const engine::DocumentsFolder& documents;
    const engine::KeyStore& keys;
    const engine::TableStore& tables;
    const engine::ResourceFolder& resources;
    engine::HttpClient& http;
    AppState& state;
    const AppConfig& config;
    // Where the bank texts come from: the compiled-in ones unless a test gives its own.
    BankTextSource bankTexts = embeddedBankTexts();

    std::string platformName() const { return runtime.host().platformName(); }
    bool isAndroid() const { return platformName() == "Android"; }
    // The desktop build, with its data tools.
    bool isDesktop() const { return platformName() == "Win"; }

    // s: the vertical content scale over the horizontal one (content units per pixel), so that
    // heights multiplied by it keep their proportions under the stretch.
    double s() const {
        auto screen = runtime.host().screen();
        return screen.contentScaleX > 0 ? screen.contentScaleY / screen.contentScaleX : 1;
    }
};

} // namespace app
