#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The title a bank gets when it is started.
inline constexpr std::string_view kUntitledBank = "未命名的試題";

// One entry of the user's bank list, myQuizList.json. Fields it does not name are kept as they came.
struct MyQuizEntry {
    std::string title;
    std::int64_t id = 0; // epoch second the bank was started; names its file
    std::string code;    // share code, empty for none
    engine::Json extra;  // null, or the other fields
};

std::vector<MyQuizEntry> readMyQuizList(const engine::TableStore& tables);
bool writeMyQuizList(const engine::TableStore& tables, const std::vector<MyQuizEntry>& list);

// The bank file's records; nothing when the file is missing or not a list.
std::optional<QuestionList> readUserBank(const engine::TableStore& tables, std::string_view bankId);
// Writes the bank file whole; false when it could not be written.
bool writeUserBank(const engine::TableStore& tables, std::string_view bankId, const QuestionList& questions);

// A record of nothing but its id, "<bankId>_<position>".
std::shared_ptr<QuestionRecord> blankQuestion(std::string_view bankId, std::size_t position);

// All six of Q, A to D and R are non-empty.
bool isComplete(const QuestionRecord& record);

// What the editor works on: the bank id, its records and the position shown (from 1).
struct OpenBank {
    std::string bankId;
    QuestionList quizArray;
    int nowNum = 1;
};

// Opens the bank for the editor. An empty bankId starts a new bank at `now`, or at the next second
// no entry or bank file holds yet; an empty quizArray loads the bank file. A bank with no file
// (or no records in it) starts with one blank question, and gets a list entry titled
// "未命名的試題" and a raised myQuizNum unless the list has its entry already. The bank file
// itself is written by the first save.
OpenBank openUserBank(const engine::TableStore& tables, const engine::KeyStore& keys, std::string bankId,
                      QuestionList quizArray, int nowNum, std::int64_t now);

// The title of the list entry of bankId, "" when there is none.
std::string getTitle(const engine::TableStore& tables, std::string_view bankId);

// Sets the title of every list entry of bankId and "fileName" of record 1, saving the list and
// the bank. Nothing is written when no entry matches; false when a file could not be written.
bool editTitle(const engine::TableStore& tables, std::string_view bankId, QuestionList& quizArray,
               std::string_view title);

// The records whose options A to D and answer R are all non-empty: an upload needs ten of them.
std::size_t uploadableCount(const QuestionList& bank);

// Stores the share code in every list entry of bankId; false when the list could not be written.
bool setShareCode(const engine::TableStore& tables, std::string_view bankId, std::string_view code);

// Removes every list entry of bankId and deletes its bank file, telling the console how the
// deletion went. False when the list could not be written; the file then stays too.
bool deleteUserBank(const engine::TableStore& tables, const engine::DocumentsFolder& documents,
                    const engine::Console& console, std::string_view bankId);

} // namespace app
