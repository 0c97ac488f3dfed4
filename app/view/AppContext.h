#pragma once

#include "app/AppServices.h"
#include "app/lib/BankText.h"
#include "app/view/ViewState.h"
#include "engine/Runtime.h"

#include <utility>

namespace app {

// What every scene and view gets: the rules' services, the engine's runtime (display, touch,
// scenes, timers, native-control models such as status bar, alerts and web views), the views' own
// state and where the bank texts come from. Made once by the program (or a test) and outlives
// every scene.
struct AppContext : AppServices {
    AppContext(engine::Runtime& runtime, const engine::DocumentsFolder& documents,
               const engine::KeyStore& keys, const engine::TableStore& tables,
               const engine::ResourceFolder& resources, engine::HttpClient& http, AppState& state,
               const AppConfig& config)
        : AppServices{runtime.host(), runtime.clock(), runtime.console(), documents,
                      keys,           tables,          resources,         http,
                      state,          config},
          runtime(runtime) {}

    engine::Runtime& runtime;
    ViewState viewState;
    // Where the bank texts come from: the compiled-in ones unless a test gives its own.
    BankTextSource bankTexts = embeddedBankTexts();
};

} // namespace app
