#pragma once

#include "app/config/EditionRecord.h"

#include <array>
#include <string>
#include <string_view>

namespace app {

// What the platform applies before start-up runs.
struct ContentSettings {
    double width = 320; // the content area; stretched over the whole screen, x and y apart
    double height = 480;
    double centreX = 160;
    int framesPerSecond = 60;
    bool antiAliasing = true;
    int windowWidth = 640; // desktop window, pixels
    int windowHeight = 960;
    std::string versionText = "1.0.20";
    bool releaseBuild = true;
};

// The five look-up services, in the order of the key `selectDic` (1 to 5).
inline constexpr std::size_t kDictionaryCount = 5;

// Outside addresses (scheme and host, no trailing "/"). The program may override them, e.g. the
// bank server with --bank-server for the stand-in server on loopback.
struct Addresses {
    std::string bankServer = "https://bank.veltrano.app";
    std::array<std::string, kDictionaryCount> dictionaries = {
        "https://dictionary.cambridge.org",       "https://dict.cn",
        "https://tw.dictionary.search.yahoo.com", "https://www.oxfordlearnersdictionaries.com",
        "https://translate.google.com",
    };
    std::string webSearch = "https://www.google.com";            // "查詢問題": "/search?q=" follows
    std::string examSearch = "https://exam-search.veltrano.app"; // the desktop's: "/search.php?q=" follows
};

// Another of our apps, which the update and rating panels point to.
struct SisterApp {
    std::string androidStorePage = "https://play.google.com/store/apps/details?id=app.veltrano.sister";
    std::string iOSStorePage = "https://apps.apple.com/app/id0000000000";
    std::string androidPackageName = "app.veltrano.sister";
    std::string iOSAppId = "0000000000";
};

// The settings of one build. Tests pick another edition to reach the branches of other titles.
struct AppConfig {
    ContentSettings content;
    Addresses addresses;
    SisterApp sisterApp;
    Edition edition = kBuildEdition;
};

} // namespace app
