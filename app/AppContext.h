#pragma once

#include "app/AppState.h"
#include "app/config.h"
#include "engine/Files.h"
#include "engine/KeyStore.h"
#include "engine/Runtime.h"
#include "engine/TableStore.h"
#include "engine/http/HttpClient.h"

#include <functional>
#include <string>

namespace app {

enum class StatusBarStyle { lightTransparent };
enum class SystemBarMode { lowProfile, immersiveSticky };
enum class AudioMixingMode { playback };

// Native controls that start-up asks of the platform. Each does nothing until a host fills it,
// so a platform without the control simply ignores the request.
struct PlatformControls {
    std::function<void(StatusBarStyle)> showStatusBar = [](StatusBarStyle) {};
    std::function<void(SystemBarMode)> setSystemBarMode = [](SystemBarMode) {};
    // Whether the user has neither granted nor refused tracking yet; false where there is no prompt.
    std::function<bool()> trackingConsentUndetermined = [] { return false; };
    std::function<void()> requestTrackingConsent = [] {};
    // False where the platform does not let the app choose.
    std::function<bool(AudioMixingMode)> setAudioMixingMode = [](AudioMixingMode) { return false; };
};

// What every scene and module gets: the engine, the stores, the network, the shared state and
// the build's settings. Made once by the program (or a test) and outlives every scene.
struct AppContext {
    engine::Runtime& runtime;
    const engine::DocumentsFolder& documents;
    const engine::KeyStore& keys;
    const engine::TableStore& tables;
    const engine::ResourceFolder& resources;
    engine::HttpClient& http;
    AppState& state;
    const AppConfig& config;
    PlatformControls platform{};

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
