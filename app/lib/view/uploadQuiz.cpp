/*
 * Runs the two network exchanges for shared question banks and reports each result in an alert. An
 * upload passes a waiting-time check, then a confirm panel, then send; a download needs only a
 * code that passes isShareCode. Both switch the activity indicator on before the request and off
 * once the outcome is in. The callbacks keep a Lifetime of the owner group and stop before any
 * alert or scene reload when that group is gone.
 */
#include "app/lib/view/uploadQuiz.h"

#include "app/StoredKeys.h"
#include "app/lib/serverUpload.h"
#include "app/lib/uploadQuiz.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/sceneSteps.h"

#include <string>

namespace app::uploadQuiz {

namespace {

constexpr std::string_view kTitle = "提示";
constexpr std::string_view kUploadFailed = "上傳失敗，請稍後在試。";
constexpr std::string_view kNotFound = "找不到此試題";

void tell(AppContext& context, std::string_view title, std::string_view message) {
    context.runtime.alerts().show(std::string(title), std::string(message), {"OK"});
}

void setBusy(AppContext& context, bool busy) {
    context.runtime.system().setActivityIndicator(busy);
}

void send(AppContext& context, const engine::Group& owner, const std::string& bankId,
          const std::string& code) {
    std::optional<engine::HttpRequest> request =
        uploadRequest(context.documents, context.config.addresses.bankServer, bankId, code);
    // Without a request nothing is sent, the indicator stays off and no upload time is recorded,
    // so this attempt starts no new wait.
    if (!request)
        return tell(context, kTitle, kUploadFailed);
    setBusy(context, true);
    // Recorded when sending, not on success, so an upload that fails also counts towards the wait
    // that upload() checks.
    recordUploadTime(context.keys, context.runtime.clock().epochSeconds());
    const engine::Lifetime life = owner.lifetime();
    context.http.request(std::move(*request), [&context, life](const engine::HttpReply& reply) {
        // Comes before the lifetime check: the indicator belongs to the whole app, and returning
        // first would leave it running after the scene has gone.
        setBusy(context, false);
        if (reply.isError)
            context.print("Network error!");
        else
            context.print("RESPONSE: " + reply.body);
        if (!life.alive())
            return;
        if (uploadOutcome(reply) != UploadOutcome::done)
            return tell(context, kTitle, kUploadFailed);
        tell(context, kTitle, "上傳成功。");
        reloadScene(context, "level1");
    });
}

} // namespace

void upload(AppContext& context, const engine::Group& owner, std::string_view bankId, std::string_view code) {
    // A value is the number of seconds still to wait, and the call ends before the confirm panel
    // appears; no value means the upload may go on.
    if (auto wait = uploadWaitSeconds(context.keys, context.runtime.clock().epochSeconds()))
        return tell(context, kTitle, "請" + std::to_string(*wait) + "秒後再試");
    roundedAlert(context, kTitle, "是否要上傳資料", owner,
                 [&context, owner, bankId = std::string(bankId), code = std::string(code)] {
                     send(context, owner, bankId, code);
                 });
}

void downloadQuiz(AppContext& context, const engine::Group& owner, std::string_view code) {
    context.print(std::string(code));
    // A malformed code gets the same message as an unknown bank, but without a request.
    if (!isShareCode(code))
        return tell(context, kTitle, kNotFound);
    setBusy(context, true);
    const engine::Lifetime life = owner.lifetime();
    context.http.download(downloadRequest(context.config.addresses.bankServer, code),
                          keys::downloadedQuizFile(code),
                          [&context, life, code = std::string(code)](engine::DownloadEvent& event) {
                              // The callback can run more than once for one download. The began
                              // phase only logs and leaves the indicator on; any other phase is
                              // taken as the end.
                              if (event.phase == engine::DownloadPhase::began)
                                  return context.print("Progress Phase: began");
                              setBusy(context, false);
                              // A bank that came is kept even when the list has gone meanwhile.
                              const FinishedDownload finished = finishDownload(context.tables, code, event);
                              if (finished.outcome == DownloadOutcome::networkError)
                                  context.print("Network error - download failed: " + event.body);
                              if (!life.alive())
                                  return;
                              // Each failure returns with its own message; only `done` leaves the
                              // switch and reaches the success alert and the reload.
                              switch (finished.outcome) {
                              case DownloadOutcome::networkError:
                                  return tell(context, kTitle, "連線失敗，請稍後在試。");
                              case DownloadOutcome::notFound:
                                  return tell(context, kTitle, kNotFound);
                              case DownloadOutcome::failed:
                                  return tell(context, kTitle, "下載失敗，請稍後在試。");
                              case DownloadOutcome::done:
                                  break;
                              }
                              // A success is headed by the title from finishDownload instead of
                              // kTitle.
                              tell(context, finished.title, "下載成功。");
                              reloadScene(context, "level1");
                          });
}

} // namespace app::uploadQuiz
