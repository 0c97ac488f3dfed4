/*
 * Builds the requests for sharing banks by code and keeps the downloaded banks on disk. An upload
 * asks for a code, checks the waiting time and sends the bank file; a download is fetched by its
 * code and handed to finishDownload. Two places must agree: one bank file for each code, and a
 * list that gives each code its title. Both finishDownload and deleteDownloadedBank change the
 * pair in an order that keeps list entries backed by a file.
 */
#include "app/lib/uploadQuiz.h"

#include "app/StoredKeys.h"
#include "app/lib/entryTable.h"
#include "app/lib/serverUpload.h"
#include "app/lib/userBanks.h"

#include <algorithm>
#include <cmath>

namespace app::uploadQuiz {

namespace {

const auto isList = [](const engine::Json& json) { return json.is_array(); };

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives an empty view for blank text; past that check a non-blank byte exists, so the second
// search cannot fail.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<DownloadedQuizEntry> entryFromJson(const engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    DownloadedQuizEntry entry;
    // Starts as a copy of the whole object and loses only the fields taken over as text, so the
    // rest survives a read and a later write.
    engine::Json extra = json;
    for (auto [name, field] : {std::pair{"code", &entry.code}, std::pair{"fileName", &entry.fileName}}) {
        if (const auto value = json.find(name); value != json.end() && value->is_string()) {
            *field = value->get<std::string>();
            extra.erase(name);
        }
    }
    // When nothing is left over, extra stays null, and toJson then starts from a new object.
    if (!extra.empty())
        entry.extra = std::move(extra);
    return entry;
}

engine::Json toJson(const DownloadedQuizEntry& entry) {
    engine::Json json = entry.extra.is_object() ? entry.extra : engine::Json::object();
    // Written after the extra fields, so the entry's own values win over equal names there.
    json["code"] = entry.code;
    json["fileName"] = entry.fileName;
    return json;
}

// A bank as a user bank file holds it: a non-empty list of objects whose own fields are texts.
bool isBank(const engine::Json& json) {
    if (!json.is_array() || json.empty())
        return false;
    return std::all_of(json.begin(), json.end(), [](const engine::Json& record) {
        if (!record.is_object())
            return false;
        // An absent field is fine, but a single field of another type refuses the whole bank.
        for (const char* field : {"N", "Q", "A", "B", "C", "D", "R", "fileName"})
            if (const auto value = record.find(field); value != record.end() && !value->is_string())
                return false;
        return true;
    });
}

} // namespace

bool isShareCode(std::string_view code) {
    // all_of is true for an empty range, so the empty code needs its own test.
    return !code.empty() && std::all_of(code.begin(), code.end(), isDigit);
}

// Only the length counts here; isShareCode makes the check for digits.
bool hasTypedCodeLength(std::string_view typed) {
    return typed.size() >= 5 && typed.size() <= 8;
}

std::optional<std::string> shareCodeFromReply(std::string_view reply) {
    const std::string_view code = trimmed(reply);
    if (!isShareCode(code))
        return std::nullopt;
    // Compares the code as text, so its length cannot overflow a number. For "000" the search
    // finds nothing and min turns that into the end, leaving an empty view. "01" is refused as 1,
    // while "0012" passes and is returned with its zeros.
    const std::string_view significant = code.substr(std::min(code.find_first_not_of('0'), code.size()));
    if (significant.empty() || significant == "1")
        return std::nullopt;
    return std::string(code);
}

std::optional<std::int64_t> uploadWaitSeconds(const engine::KeyStore& keys, std::int64_t now) {
    const double last = keys.readNumberOr(keys::kLastUploadQuizTime, 0);
    // A last upload that lies in the future, as after the clock was set back, also counts by its
    // distance.
    const double elapsed = std::fabs(last - static_cast<double>(now));
    // An unusable stored number ends the wait before it could reach the integer cast. At exactly
    // 30 seconds the result is 0, not nothing.
    if (!std::isfinite(elapsed) || elapsed > kCoolDownSeconds)
        return std::nullopt;
    // Last upload at 1000 and now 1012 gives 18.
    return static_cast<std::int64_t>(std::ceil(kCoolDownSeconds - elapsed));
}

// Starts the wait that uploadWaitSeconds measures, so both must be given the time in seconds from
// the same clock.
void recordUploadTime(const engine::KeyStore& keys, std::int64_t now) {
    keys.writeKey(keys::kLastUploadQuizTime, static_cast<long long>(now));
}

std::optional<engine::HttpRequest> uploadRequest(const engine::DocumentsFolder& documents,
                                                 std::string_view bankServer, std::string_view bankId,
                                                 std::string_view code) {
    // The bank id is held to digits too, because it becomes part of a file name.
    if (!isShareCode(code) || !isShareCode(bankId))
        return std::nullopt;
    return fileUploadRequest(documents, std::string(bankServer) + std::string(kUploadPath),
                             keys::myQuizFile(bankId), std::string(code) + ".json");
}

// The code is joined into the address as it stands, so it must have passed isShareCode before.
engine::HttpRequest downloadRequest(std::string_view bankServer, std::string_view code) {
    engine::HttpRequest request;
    request.url = std::string(bankServer) + std::string(kSharedFolderPath) + std::string(code) + ".json";
    request.headers = {{"Cache-Control", "no-cache"}};
    request.timeoutMs = kDownloadTimeoutMs;
    return request;
}

engine::HttpRequest codeRequest(std::string_view bankServer) {
    engine::HttpRequest request;
    request.url = std::string(bankServer) + std::string(kCodePath);
    return request;
}

std::vector<DownloadedQuizEntry> readDownloadedList(const engine::TableStore& tables) {
    return readEntryTable<DownloadedQuizEntry>(tables, keys::kDownloadedListFile, entryFromJson);
}

bool writeDownloadedList(const engine::TableStore& tables, const std::vector<DownloadedQuizEntry>& list) {
    return writeEntryTable(tables, keys::kDownloadedListFile, list,
                           [](const DownloadedQuizEntry& entry) { return toJson(entry); });
}

std::optional<QuestionList> readDownloadedBank(const engine::TableStore& tables, std::string_view code) {
    if (!isShareCode(code))
        return std::nullopt;
    const auto json = tables.readTableFile(keys::downloadedQuizFile(code));
    if (!json || !json->is_array())
        return std::nullopt;
    return questionListFromJson(*json);
}

// Checks everything in memory first and writes only afterwards. A malformed code or body is
// reported as notFound, the same as a failed status.
FinishedDownload finishDownload(const engine::TableStore& tables, std::string_view code,
                                const engine::DownloadEvent& event) {
    if (event.isError)
        return {DownloadOutcome::networkError, {}};
    if (!engine::isSuccessStatus(event.status) || !isShareCode(code))
        return {DownloadOutcome::notFound, {}};
    const std::optional<engine::Json> json = engine::TableStore::decode(event.body);
    if (!json || !isBank(*json))
        return {DownloadOutcome::notFound, {}};

    QuestionList bank = questionListFromJson(*json);
    // Positions count from 1, so the third question of code 12345 becomes "12345_3" whatever id it
    // arrived with.
    for (std::size_t i = 0; i < bank.size(); ++i)
        bank[i]->N = std::string(code) + "_" + std::to_string(i + 1);
    // The first question's fileName serves as the title of the whole bank. front() needs at least
    // one record, which is why isBank refuses an empty list.
    const std::string title = bank.front()->fileName.value_or(std::string(kUntitledBank));
    // The bank is stored before the list names it, so a failure here adds no entry without a file.
    if (!tables.writeTableFile(app::toJson(bank), keys::downloadedQuizFile(code), isList))
        return {DownloadOutcome::failed, {}};

    std::vector<DownloadedQuizEntry> list = readDownloadedList(tables);
    bool listed = false;
    // Does not stop at the first match: if the code is listed twice, both entries get the new
    // title.
    for (DownloadedQuizEntry& entry : list) {
        if (entry.code == code) {
            entry.fileName = title;
            listed = true;
        }
    }
    if (!listed)
        list.push_back({std::string(code), title, nullptr});
    if (!writeDownloadedList(tables, list))
        return {DownloadOutcome::failed, {}};
    return {DownloadOutcome::done, title};
}

// A failed deletion is only printed; callers get no result to act on.
void removeBankFile(const engine::DocumentsFolder& documents, const engine::Console& console,
                    const std::string& fileName) {
    if (documents.remove(fileName))
        console.print("Directory removed!");
    else
        console.print("Removal failed: " + fileName + " could not be deleted");
}

bool deleteDownloadedBank(const engine::TableStore& tables, const engine::DocumentsFolder& documents,
                          const engine::Console& console, std::string_view code) {
    if (!isShareCode(code))
        return true;
    std::vector<DownloadedQuizEntry> list = readDownloadedList(tables);
    // Drops duplicates of the code as well.
    std::erase_if(list, [code](const DownloadedQuizEntry& entry) { return entry.code == code; });
    // The list goes first: if it cannot be written, the bank file stays and its entry still leads
    // somewhere. Once it is written the result is true, even if deleting the file then fails.
    if (!writeDownloadedList(tables, list))
        return false;
    removeBankFile(documents, console, keys::downloadedQuizFile(code));
    return true;
}

} // namespace app::uploadQuiz
