#pragma once

#include "app/lib/serverUpload.h"
#include "engine/Files.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"
#include "engine/http/HttpClient.h"
#include "engine/time/Clock.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The backup of the four vocabulary files to the bank server under the device's backup id, and
// their restore on any device from a typed id.
namespace app::backup {

// The files a backup carries, in this order.
extern const std::array<std::string_view, 4> kBackedUpFiles;

inline constexpr std::string_view kUploadPath = "/apps/uploadData.php";
inline constexpr std::string_view kBackupFolderPath = "/apps/backup/";

// "2025.3.5": the form of `backupDate`.
std::string backupDateText(const engine::LocalDateTime& date);

// A fresh backup id: 10 digits and upper-case letters from the system's cryptographic source,
// so that nobody can guess another device's id.
std::string newBackupId();
// The ids this app makes: 9 or 10 digits and upper-case letters. Only such an id names a file.
bool isBackupId(std::string_view id);
// The stored id when it is one of ours, else a new one written back at once.
std::string ensureBackupId(const engine::KeyStore& keys);

// What the user typed, upper-cased, when it is 9 to 11 digits and letters; else nothing.
std::optional<std::string> typedBackupId(std::string_view typed);

// The bundle: each of the four files that reads as a table, under its name.
engine::Json buildBundle(const engine::TableStore& tables);
// Whether a value may replace the four files: an object holding only those names, the bookmark
// list an array, the familiarity table an object, the other two tables.
bool isBackupBundle(const engine::Json& bundle);
// Writes the bundle as `<id>.json`, which the upload sends.
bool writeBundle(const engine::TableStore& tables, std::string_view id, const engine::Json& bundle);
// Writes each file from the bundle, a missing entry as nil; false when a write failed.
bool restoreBundle(const engine::TableStore& tables, const engine::Json& bundle);

// The upload of the bundle file `<id>.json`; nothing when the file cannot be read.
std::optional<engine::HttpRequest> uploadRequest(const engine::DocumentsFolder& documents,
                                                 std::string_view bankServer, std::string_view id);
using UploadOutcome = app::UploadOutcome;
using app::uploadOutcome;

std::string restoreAddress(std::string_view bankServer, std::string_view id);
enum class RestoreOutcome { networkError, notFound, failed, notABundle, done };
// The end of the restore download into `<ID>.json`: the reply is kept and the four files are
// replaced only when it reads as a bundle; on anything else every file stays as it was.
RestoreOutcome finishRestore(const engine::TableStore& tables, engine::DownloadEvent& event);

} // namespace app::backup
