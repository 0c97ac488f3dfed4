#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"
#include "engine/http/HttpClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Sharing the user's banks through the bank server by a numeric code: the upload of an own bank
// and the download of a shared one, with the list and files of the downloaded banks.
namespace app::uploadQuiz {

inline constexpr std::string_view kUploadPath = "/apps/quiz/uploadQuiz.php";
inline constexpr std::string_view kSharedFolderPath = "/apps/quiz/uploadedQuiz/";
inline constexpr std::string_view kCodePath = "/apps/quiz/count.php";
inline constexpr int kCoolDownSeconds = 30;
inline constexpr long long kDownloadTimeoutMs = 8000;

// Digits only: the one form in which a code may reach an address or a file name.
bool isShareCode(std::string_view code);
// What the code dialog hands on: 5 to 8 bytes, whatever they are.
bool hasTypedCodeLength(std::string_view typed);
// The code in a reply of the code service: the reply without surrounding white space, when that
// is all digits and a number above 1.
std::optional<std::string> shareCodeFromReply(std::string_view reply);

// The seconds still to wait before the next upload, counted from `lastUploadQuizTime` either way
// round; nothing once more than 30 s lie between.
std::optional<std::int64_t> uploadWaitSeconds(const engine::KeyStore& keys, std::int64_t now);
void recordUploadTime(const engine::KeyStore& keys, std::int64_t now);

// The upload of `myQuiz_<id>.json` as "<code>.json"; nothing when the code is not digits only or
// the bank file cannot be read.
std::optional<engine::HttpRequest> uploadRequest(const engine::DocumentsFolder& documents,
                                                 std::string_view bankServer, std::string_view bankId,
                                                 std::string_view code);
// The share code's request for the download, with its limit and no cached copy.
engine::HttpRequest downloadRequest(std::string_view bankServer, std::string_view code);
engine::HttpRequest codeRequest(std::string_view bankServer);

// One entry of `downloadedList.json`. Fields it does not name are kept as they came.
struct DownloadedQuizEntry {
    std::string code;
    std::string fileName; // the bank's title
    engine::Json extra;   // null, or the other fields
};
std::vector<DownloadedQuizEntry> readDownloadedList(const engine::TableStore& tables);
bool writeDownloadedList(const engine::TableStore& tables, const std::vector<DownloadedQuizEntry>& list);
// The downloaded bank of a code; nothing when the code is not digits only or there is no list
// in its file.
std::optional<QuestionList> readDownloadedBank(const engine::TableStore& tables, std::string_view code);

enum class DownloadOutcome { networkError, notFound, failed, done };
struct FinishedDownload {
    DownloadOutcome outcome;
    std::string title; // done: the bank's title
};
// The end of the download of a code: only a success status whose body is a non-empty array of
// question objects with text fields is taken. Then the ids become "<code>_<position>", the bank
// replaces `downloadedQuiz_<code>.json` and the list entry of the code takes its title (appended
// when there is none). On anything else every file stays as it was.
FinishedDownload finishDownload(const engine::TableStore& tables, std::string_view code,
                                const engine::DownloadEvent& event);

// Deletes a bank file, telling the console how it went.
void removeBankFile(const engine::DocumentsFolder& documents, const engine::Console& console,
                    const std::string& fileName);
// Removes the list entries of a code and deletes its bank file; a code that is not digits only
// names no file and changes nothing. False when the list could not be written.
bool deleteDownloadedBank(const engine::TableStore& tables, const engine::DocumentsFolder& documents,
                          const engine::Console& console, std::string_view code);

} // namespace app::uploadQuiz
