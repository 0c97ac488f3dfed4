#pragma once

#include "app/AppState.h"
#include "app/config.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"
#include "engine/http/HttpClient.h"
#include "engine/time/Clock.h"

#include <string>
#include <string_view>

namespace app {

// What the rules get: the host's facts, the clock, the console, the stores, the network, the
// shared state and the build's settings; nothing that draws. The views' `AppContext` is one of these
// with the runtime and the views' own state added.
struct AppServices {
    const engine::Host& host;
    engine::Clock& clock;
    engine::Console& console;
    const engine::DocumentsFolder& documents;
    const engine::KeyStore& keys;
    const engine::TableStore& tables;
    const engine::ResourceFolder& resources;
    engine::HttpClient& http;
    AppState& state;
    const AppConfig& config;

    void print(std::string_view line) const { console.print(line); }
    std::string platformName() const { return host.platformName(); }
    bool isAndroid() const { return platformName() == "Android"; }
    // The desktop build, with its data tools.
    bool isDesktop() const { return platformName() == "Win"; }

    // s: the vertical content scale over the horizontal one (content units per pixel), so that
    // heights multiplied by it keep their proportions under the stretch.
    double s() const {
        auto screen = host.screen();
        return screen.contentScaleX > 0 ? screen.contentScaleY / screen.contentScaleX : 1;
    }
};

} // namespace app
