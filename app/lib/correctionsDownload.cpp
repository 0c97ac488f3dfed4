/*
 * Fetches the correction table again when the last success is long enough ago. The check starts
 * the download and returns, and the reply is judged later in the callback, one condition after
 * another. The time is stamped after the file has been accepted, so a failure at any point leaves
 * the download due at the next check.
 */
#include "app/lib/correctionsDownload.h"

#include "app/StoredKeys.h"
#include "engine/TableStore.h"

#include <cmath>

namespace app {

bool correctionsDue(const engine::KeyStore& keys, double nowSeconds, bool desktop) {
    const double last = keys.readNumberOr(keys::kLastDownloadTime, 0);
    // The period itself is not enough: on a phone a difference of 172800 seconds is not due,
    // 172801 is.
    return std::abs(nowSeconds - last) > (desktop ? kCorrectionsPeriodDesktop : kCorrectionsPeriodPhone);
}

bool isCorrectionTable(std::string_view body) {
    auto table = engine::TableStore::decode(body);
    // Text that does not decode gives no table to ask, so that is tested first. An array such as
    // "[]" decodes but is refused.
    return table && table->is_object();
}

void downloadCorrections(const CorrectionsServices& services) {
    engine::HttpRequest request;
    request.url = services.bankServer + std::string(kCorrectionsPath);
    request.timeoutMs = kCorrectionsTimeoutMs;
    // The callback captures the services through these references and not the struct, which may be
    // gone by the time the reply comes.
    const engine::KeyStore& keys = services.keys;
    const engine::Console& console = services.console;
    const engine::Clock& clock = services.clock;
    services.http.download(std::move(request), std::string(keys::kDownloadedQuestionsFile),
                           [&keys, &console, &clock](engine::DownloadEvent& event) {
                               if (event.phase == engine::DownloadPhase::began) {
                                   console.print("Progress Phase: began");
                                   return;
                               }
                               // This comes before the status check because the body then holds
                               // the error text, which is printed.
                               if (event.isError) {
                                   console.print("Network error - download failed: " + event.body);
                                   return;
                               }
                               if (!engine::isSuccessStatus(event.status)) {
                                   console.print("Download failed - status " + std::to_string(event.status));
                                   return;
                               }
                               if (!isCorrectionTable(event.body)) {
                                   console.print("Download failed - the reply is no correction table");
                                   return;
                               }
                               // Accepting puts the new table in place, so it has to follow all
                               // the checks on the reply.
                               if (!event.accept()) {
                                   console.print("Download failed - the table could not be saved");
                                   return;
                               }
                               console.print("Successfully downloaded");
                               // The clock is read when the download ends, so the period counts
                               // from then and not from the request.
                               keys.writeKey(keys::kLastDownloadTime,
                                             static_cast<double>(clock.epochSeconds()));
                           });
}

void checkCorrections(const CorrectionsServices& services) {
    if (correctionsDue(services.keys, static_cast<double>(services.clock.epochSeconds()), services.desktop))
        downloadCorrections(services);
}

} // namespace app
