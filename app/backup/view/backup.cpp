/*
 * Shows the backup page, with the last backup date, the device's id and one button each for
 * backing up and restoring. Both buttons lead through a dialog to a single HTTP request whose
 * callback ends in a message to the user. The running request is remembered in `request_`, and the
 * activity indicator stays on until its callback arrives. The date and id read in build() serve
 * every later step.
 */
#include "app/backup/view/backup.h"

#include "app/StoredKeys.h"
#include "app/backup/Backup.h"
#include "app/calorie/view/entryDialog.h"
#include "app/lib/view/PageScene.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "engine/widgets/Button.h"

#include <optional>
#include <string>

namespace app {

namespace {

constexpr double kButtonWidth = 200;
constexpr double kButtonHeight = 40; // × s
constexpr double kFirstLineY = 330;  // × s
constexpr double kLineGap = 22;      // × s
const engine::Color kBackground = engine::Color::grey(38 / 255.0);
const engine::Color kLineColour = engine::Color::grey(0.6);

constexpr std::string_view kNetworkFailed = "連線失敗，請稍後在試。";
// Shown both for an id of the wrong form, before any request, and for one the server does not
// know.
constexpr std::string_view kWrongId = "密碼錯誤";

class BackupScene : public PageScene {
  public:
    explicit BackupScene(AppContext& context) : PageScene(context, "backup") {}
    // The request callbacks capture `this`, so a request still running must be cancelled before
    // the scene is gone.
    ~BackupScene() override {
        if (request_)
            context_.http.cancel(*request_);
    }

  private:
    void build() override;
    engine::Text addLine(const engine::Group& group, double y);
    void askBackup();
    void backUp();
    void uploaded(const engine::HttpReply& reply);
    void openRestore();
    // False when the typed text is not an id and no download was started.
    bool restore(const std::string& typed);
    void restored(engine::DownloadEvent& event);
    void tell(std::string_view message);
    void setBusy(bool busy) { context_.runtime.system().setActivityIndicator(busy); }

    // "0" stands for no backup yet.
    std::string lastBackupDate_;
    // Set once in build(), so the once-a-day check and the date stored after an upload use the
    // same text.
    std::string today_;
    std::string id_;
    engine::Text dateLine_;
    engine::Text idLine_;
    // Holds a value only while a request is running; the callbacks clear it when the request ends.
    std::optional<engine::RequestId> request_;
};

void BackupScene::build() {
    AppState& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group group = view();
    const double s = context_.s();
    state.previousPage = "more";

    display.newRect(group, 160, 240, 320, 480).setFillColor(kBackground);
    addTopBar(context_, "備份資料", 160, group);

    lastBackupDate_ = context_.keys.readKey(keys::kBackupDate);
    today_ = backup::backupDateText(context_.runtime.clock().localTime());
    // Fetched before anything can be backed up, since the bundle file and the upload are both
    // named by it.
    id_ = backup::ensureBackupId(context_.keys);

    dateLine_ = addLine(group, kFirstLineY * s);
    idLine_ = addLine(group, (kFirstLineY + kLineGap) * s);
    dateLine_.setText("上次備份日期  " + lastBackupDate_);
    idLine_.setText("密碼  " + id_);
    // Without an earlier backup there is no date to show and no id worth noting down. The lines
    // are created all the same, because uploaded() makes them visible after the first success.
    if (lastBackupDate_ == "0") {
        dateLine_.setVisible(false);
        idLine_.setVisible(false);
    }

    // The buttons hang from the lower edge of the top bar, 60 × s apart, while the two text lines
    // have fixed positions of 330 × s and 352 × s.
    const double top = state.topBgY0 + state.topBgY;
    btn1(
        context_, "備份資料", 160, top + 50 * s, kButtonWidth, kButtonHeight,
        [this](const engine::ButtonEvent&) { askBackup(); }, group);
    btn1(
        context_, "回復資料", 160, top + 110 * s, kButtonWidth, kButtonHeight,
        [this](const engine::ButtonEvent&) { openRestore(); }, group);

    addBackToPreviousPage(group);
}

// The x of 160 is the middle of the 320 wide page.
engine::Text BackupScene::addLine(const engine::Group& group, double y) {
    engine::TextOptions line;
    line.x = 160;
    line.y = y;
    line.fontSize = 13;
    engine::Text text = context_.runtime.display().newText(group, line);
    text.setFillColor(kLineColour);
    return text;
}

void BackupScene::tell(std::string_view message) {
    context_.runtime.alerts().show("提示", std::string(message), {"OK"});
}

void BackupScene::askBackup() {
    roundedAlert(context_, "提示", "是否要備份資料", view(), [this] { backUp(); });
}

// Writes the bundle, checks the date and then sends. The file is written before the date check, so
// a second try on the same day renews the local bundle but sends nothing. Each early return has to
// switch the activity indicator off again, because uploaded() will not run.
void BackupScene::backUp() {
    setBusy(true);
    const bool written = backup::writeBundle(context_.tables, id_, backup::buildBundle(context_.tables));
    if (lastBackupDate_ == today_) {
        tell("今天已備份過，請明天再試。");
        setBusy(false);
        return;
    }
    // Stays empty when the bundle was not written or its file cannot be read; both cases end in
    // the same message.
    std::optional<engine::HttpRequest> request;
    if (written)
        request = backup::uploadRequest(context_.documents, context_.config.addresses.bankServer, id_);
    if (!request) {
        tell("備份失敗，請稍後在試。");
        setBusy(false);
        return;
    }
    request_ = context_.http.request(std::move(*request),
                                     [this](const engine::HttpReply& reply) { uploaded(reply); });
}

void BackupScene::uploaded(const engine::HttpReply& reply) {
    // Cleared first, so that the destructor does not cancel a request that has already ended.
    request_.reset();
    setBusy(false);
    const engine::Console& console = context_.runtime.console();
    if (reply.isError)
        console.print("Network error!");
    else
        console.print("RESPONSE: " + reply.body);
    switch (backup::uploadOutcome(reply)) {
    case backup::UploadOutcome::networkError:
        return tell(kNetworkFailed);
    case backup::UploadOutcome::refused:
        return tell("備份失敗，請稍後在試。");
    case backup::UploadOutcome::done:
        break;
    }
    // Reached only on success, so a failed upload leaves the old date and can be tried again the
    // same day. The member, the stored key and the visible line change together; the member is
    // what blocks another upload while this page stays open.
    lastBackupDate_ = today_;
    context_.keys.writeKey(keys::kBackupDate, today_);
    dateLine_.setText("上次備份日期  " + today_);
    dateLine_.setVisible(true);
    idLine_.setVisible(true);
    tell("備份成功。");
}

void BackupScene::openRestore() {
    EntryDialogOptions options;
    options.title = "請輸入密碼";
    options.prompt = "(現有的紀錄將會被覆蓋)";
    // The dialog receives the result of restore(), which tells it whether the text was taken as an
    // id.
    options.onSubmit = [this](const std::string& typed) { return restore(typed); };
    entryDialog(context_, view(), std::move(options));
}

bool BackupScene::restore(const std::string& typed) {
    // The id comes back in upper case, so the typed case makes no difference to the address or the
    // file name.
    const std::optional<std::string> id = backup::typedBackupId(typed);
    if (!id) {
        tell(kWrongId);
        return false;
    }
    setBusy(true);
    engine::HttpRequest request;
    request.url = backup::restoreAddress(context_.config.addresses.bankServer, *id);
    request_ = context_.http.download(std::move(request), *id + ".json",
                                      [this](engine::DownloadEvent& event) { restored(event); });
    return true;
}

void BackupScene::restored(engine::DownloadEvent& event) {
    const engine::Console& console = context_.runtime.console();
    // The callback also reports the start of the download. `request_` must survive that call, or
    // the destructor could no longer cancel the transfer.
    if (event.phase == engine::DownloadPhase::began) {
        console.print("Progress Phase: began");
        return;
    }
    request_.reset();
    setBusy(false);
    // This both judges the reply and replaces the tables; what follows only reports the outcome.
    const backup::RestoreOutcome outcome = backup::finishRestore(context_.tables, event);
    switch (outcome) {
    case backup::RestoreOutcome::networkError:
        console.print("Network error - download failed: " + event.body);
        return tell(kNetworkFailed);
    case backup::RestoreOutcome::notFound:
        return tell(kWrongId);
    case backup::RestoreOutcome::notABundle:
        return tell("備份資料有誤，無法回復。");
    case backup::RestoreOutcome::failed:
        return tell("回復失敗，請稍後在試。");
    case backup::RestoreOutcome::done:
        return tell("回復成功。");
    }
}

} // namespace

std::unique_ptr<engine::Scene> makeBackup(AppContext& context) {
    return std::make_unique<BackupScene>(context);
}

} // namespace app
