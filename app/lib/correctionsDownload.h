#pragma once

#include "engine/Console.h"
#include "engine/KeyStore.h"
#include "engine/http/HttpClient.h"
#include "engine/time/Clock.h"

#include <string>
#include <string_view>

namespace app {

// The bank server's correction table of this edition, fetched at start into
// `downloadedQuestions.json` when the last successful fetch (`lastDownloadTime`) is old enough.
// The quiz list applies the table (quizlist/CorrectionFiles.h).

// Seconds that must pass since the last success: two days on phones, 10 s in the desktop build,
// which checks the data.
inline constexpr double kCorrectionsPeriodPhone = 172800;
inline constexpr double kCorrectionsPeriodDesktop = 10;
inline constexpr std::string_view kCorrectionsPath = "/apps/quiz/Veltrano1/question.json";
// A download that has not ended by then fails like one without network.
inline constexpr long long kCorrectionsTimeoutMs = 60000;

// What the download needs; every service outlives the event loop.
struct CorrectionsServices {
    engine::HttpClient& http;
    const engine::KeyStore& keys;
    const engine::Console& console;
    const engine::Clock& clock;
    std::string bankServer; // scheme and host, no trailing "/"
    bool desktop = false;   // the desktop build ("Win")
};

// Whether a download is due at `nowSeconds`: more than the period from `lastDownloadTime` either
// way, so a clock set back also fetches. A key that is never set or no number counts as 0.
bool correctionsDue(const engine::KeyStore& keys, double nowSeconds, bool desktop);

// Whether a reply may replace the stored table: it decodes as a JSON object. A login page, an
// error text or any other JSON would leave the quiz without the corrections it had.
bool isCorrectionTable(std::string_view body);

// Fetches the table. The file is replaced, and `lastDownloadTime` stamped, only by a success
// reply that is a correction table; anything else leaves both as they were.
void downloadCorrections(const CorrectionsServices& services);

// The check made once per run as the edition data are first loaded: downloads when due. Start-up
// goes on at once; the download ends later on the event loop.
void checkCorrections(const CorrectionsServices& services);

} // namespace app
