/*
 * Packs four local table files into one JSON bundle named by a backup id, and puts a downloaded
 * bundle back in their place. On the way out buildBundle collects the tables, writeBundle stores
 * them as `<id>.json` and uploadRequest sends that file, so the write has to come first. On the
 * way back finishRestore checks the transfer, the status and the shape of the bundle before
 * restoreBundle replaces anything.
 */
#include "app/backup/Backup.h"

#include "app/StoredKeys.h"
#include "app/lib/wordMarks.h"

#include <algorithm>
#include <random>

namespace app::backup {

// buildBundle, isBackupBundle and restoreBundle all work from this list. A name added here is
// handled by fitsFile and writeFile as a plain table unless they get a branch for it.
const std::array<std::string_view, 4> kBackedUpFiles = {wordMarks::kBookmarkFile, wordMarks::kFamiliarityFile,
                                                        "note.json", "motto.json"};

namespace {

// The 36 characters are tied to the limit of 252 in newBackupId; changing their number means
// changing that limit too.
constexpr std::string_view kIdCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kIdLength = 10;

bool isDigitOrUpper(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

bool isDigitOrLetter(char c) {
    return isDigitOrUpper(c) || (c >= 'a' && c <= 'z');
}

// Null, strings and numbers are not tables, so buildBundle leaves out a file that holds one of
// them.
bool isTable(const engine::Json& value) {
    return value.is_object() || value.is_array();
}

// The shape each file must have to be written from a bundle.
bool fitsFile(std::string_view file, const engine::Json& value) {
    if (file == wordMarks::kBookmarkFile)
        return value.is_array();
    if (file == wordMarks::kFamiliarityFile)
        return value.is_object();
    // The remaining files may be an object or an array.
    return isTable(value);
}

// The mark files go through their own door, which keeps a local file of another shape aside.
bool writeFile(const engine::TableStore& tables, std::string_view file, const engine::Json& value) {
    if (file == wordMarks::kBookmarkFile)
        return wordMarks::saveBookmarks(tables, file, value);
    if (file == wordMarks::kFamiliarityFile)
        return wordMarks::saveFamiliarity(tables, file, value);
    return tables.writeTableFile(value, file);
}

} // namespace

// Month and day are not padded, so these texts can be compared for equality but not sorted:
// "2025.10.1" would come before "2025.3.5".
std::string backupDateText(const engine::LocalDateTime& date) {
    return std::to_string(date.year) + "." + std::to_string(date.month) + "." + std::to_string(date.day);
}

std::string newBackupId() {
    std::random_device source; // the operating system's random source
    std::string id;
    while (id.size() < kIdLength) {
        // Only the low byte is kept, giving 0 to 255. 251 % 36 = 35 picks 'Z'; 252 to 255 would
        // pick '0' to '3' once more, so they are drawn again.
        const unsigned int value = source() & 0xFFu;
        // 252 = 7 × 36: taking only values below it keeps every character equally likely.
        if (value < 252)
            id += kIdCharacters[value % kIdCharacters.size()];
    }
    return id;
}

// No dot or slash passes, which keeps the file names built from an id to a single plain name.
bool isBackupId(std::string_view id) {
    return (id.size() == 9 || id.size() == 10) && std::all_of(id.begin(), id.end(), isDigitOrUpper);
}

std::string ensureBackupId(const engine::KeyStore& keys) {
    std::string id = keys.readKey(keys::kMyUUID);
    if (isBackupId(id))
        return id;
    // Reached for a missing key as well as for a stored value of another form; writing the new id
    // back makes later calls return the same one.
    id = newBackupId();
    keys.writeKey(keys::kMyUUID, id);
    return id;
}

// Lower case is accepted here but not by isBackupId, so "ab12cd34e" becomes "AB12CD34E". A space
// or any other character gives nothing.
std::optional<std::string> typedBackupId(std::string_view typed) {
    if (typed.size() < 9 || typed.size() > 11 || !std::all_of(typed.begin(), typed.end(), isDigitOrLetter))
        return std::nullopt;
    std::string id(typed);
    std::transform(id.begin(), id.end(), id.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return id;
}

engine::Json buildBundle(const engine::TableStore& tables) {
    engine::Json bundle = engine::Json::object();
    for (std::string_view file : kBackedUpFiles) {
        // A file that is missing or unreadable gets no entry, so the bundle may hold fewer than
        // four names, or none.
        if (std::optional<engine::Json> table = tables.readTableFile(file); table && isTable(*table))
            bundle[std::string(file)] = std::move(*table);
    }
    return bundle;
}

bool isBackupBundle(const engine::Json& bundle) {
    if (!bundle.is_object())
        return false;
    // One unknown name or wrong shape rejects the whole bundle. Missing names are no obstacle,
    // since only the entries present are looked at.
    for (const auto& [name, value] : bundle.items()) {
        const auto* file = std::find(kBackedUpFiles.begin(), kBackedUpFiles.end(), name);
        if (file == kBackedUpFiles.end() || !fitsFile(*file, value))
            return false;
    }
    return true;
}

bool writeBundle(const engine::TableStore& tables, std::string_view id, const engine::Json& bundle) {
    return isBackupId(id) && tables.writeTableFile(bundle, std::string(id) + ".json");
}

bool restoreBundle(const engine::TableStore& tables, const engine::Json& bundle) {
    bool written = true;
    for (std::string_view file : kBackedUpFiles) {
        const auto entry = bundle.find(std::string(file));
        const engine::Json value = entry == bundle.end() ? engine::Json(nullptr) : *entry;
        // writeFile stands before `&& written` so that it still runs after an earlier failure; the
        // other way round, the first failure would skip the remaining files.
        written = writeFile(tables, file, value) && written;
    }
    return written;
}

std::optional<engine::HttpRequest> uploadRequest(const engine::DocumentsFolder& documents,
                                                 std::string_view bankServer, std::string_view id) {
    if (!isBackupId(id))
        return std::nullopt;
    const std::string fileName = std::string(id) + ".json";
    return fileUploadRequest(documents, std::string(bankServer) + std::string(kUploadPath), fileName,
                             fileName);
}

// The id goes into the address as it is, so callers should pass the result of typedBackupId.
std::string restoreAddress(std::string_view bankServer, std::string_view id) {
    return std::string(bankServer) + std::string(kBackupFolderPath) + std::string(id) + ".json";
}

RestoreOutcome finishRestore(const engine::TableStore& tables, engine::DownloadEvent& event) {
    if (event.isError)
        return RestoreOutcome::networkError;
    // Tested ahead of the general status check, which would otherwise report an unknown id as a
    // plain failure.
    if (event.status == 404)
        return RestoreOutcome::notFound;
    if (!engine::isSuccessStatus(event.status))
        return RestoreOutcome::failed;
    const std::optional<engine::Json> bundle = engine::TableStore::decode(event.body);
    if (!bundle || !isBackupBundle(*bundle))
        return RestoreOutcome::notABundle;
    // The reply is accepted only after its content has passed, and the tables are touched only if
    // accepting succeeds.
    if (!event.accept() || !restoreBundle(tables, *bundle))
        return RestoreOutcome::failed;
    return RestoreOutcome::done;
}

} // namespace app::backup
