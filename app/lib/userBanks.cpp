/*
 * Keeps the user's question banks in table files: one list file with an entry for each bank, and
 * one file of records per bank, tied together by the bank id. The setters read the list afresh,
 * change it in memory and write it back whole, so no state is held here between calls.
 * openUserBank prepares a bank for the editor and may add its list entry, but leaves the bank file
 * to writeUserBank. Ids are numbers in the entries and text everywhere else, and are compared as
 * text.
 */
#include "app/lib/userBanks.h"

#include "app/StoredKeys.h"
#include "app/lib/entryTable.h"
#include "app/lib/uploadQuiz.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

namespace {

const auto isList = [](const engine::Json& json) { return json.is_array(); };

// An unset field and an empty one count alike, so a question fresh from blankQuestion is not
// complete.
bool filled(const QuestionRecord::Text& field) {
    return field && !field->empty();
}

// Also takes a whole number that was stored as a floating-point one: 1700000000.0 gives
// 1700000000, while 1.5 or a string gives nothing.
std::optional<std::int64_t> idOf(const engine::Json& value) {
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && number == std::floor(number))
            return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

std::optional<MyQuizEntry> entryFromJson(const engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    MyQuizEntry entry;
    // Each field that is understood is taken out of this copy; what remains goes back to the file
    // through toJson, so rewriting the list does not drop fields unknown here.
    engine::Json extra = json;
    if (const auto title = json.find("title"); title != json.end() && title->is_string()) {
        entry.title = title->get<std::string>();
        extra.erase("title");
    }
    if (const auto id = json.find("id"); id != json.end()) {
        if (const auto number = idOf(*id)) {
            entry.id = *number;
            extra.erase("id");
        }
    }
    if (const auto code = json.find("code"); code != json.end() && code->is_string()) {
        entry.code = code->get<std::string>();
        extra.erase("code");
    }
    // Left null when nothing remains, which toJson reads as an empty object.
    if (!extra.empty())
        entry.extra = std::move(extra);
    return entry;
}

engine::Json toJson(const MyQuizEntry& entry) {
    // The leftover fields come first and the named ones are set over them, so a named one wins
    // when both hold the same key.
    engine::Json json = entry.extra.is_object() ? entry.extra : engine::Json::object();
    json["title"] = entry.title;
    json["id"] = entry.id;
    // An entry without a share code gets no "code" key instead of an empty one.
    if (!entry.code.empty())
        json["code"] = entry.code;
    return json;
}

// The number is turned into text, not the other way round, so a bankId that is no number simply
// matches nothing, and "007" does not match id 7.
bool hasEntry(const std::vector<MyQuizEntry>& list, std::string_view bankId) {
    return std::any_of(list.begin(), list.end(),
                       [bankId](const MyQuizEntry& entry) { return std::to_string(entry.id) == bankId; });
}

// The first second from `now` on that neither names a list entry nor a bank file, so that two
// banks started within one second never share a file.
std::int64_t freeBankId(const engine::TableStore& tables, const std::vector<MyQuizEntry>& list,
                        std::int64_t now) {
    // With an entry for 1700000000 and a bank file for 1700000001, a start at 1700000000 gives
    // 1700000002. The file check matters because a file can exist without a list entry.
    std::int64_t id = now;
    while (hasEntry(list, std::to_string(id)) || tables.readTableFile(keys::myQuizFile(std::to_string(id))))
        ++id;
    return id;
}

} // namespace

std::vector<MyQuizEntry> readMyQuizList(const engine::TableStore& tables) {
    return readEntryTable<MyQuizEntry>(tables, keys::kMyQuizListFile, entryFromJson);
}

bool writeMyQuizList(const engine::TableStore& tables, const std::vector<MyQuizEntry>& list) {
    return writeEntryTable(tables, keys::kMyQuizListFile, list,
                           [](const MyQuizEntry& entry) { return toJson(entry); });
}

std::optional<QuestionList> readUserBank(const engine::TableStore& tables, std::string_view bankId) {
    const auto json = tables.readTableFile(keys::myQuizFile(bankId));
    if (!json || !json->is_array())
        return std::nullopt;
    return questionListFromJson(*json);
}

bool writeUserBank(const engine::TableStore& tables, std::string_view bankId, const QuestionList& questions) {
    return tables.writeTableFile(toJson(questions), keys::myQuizFile(bankId), isList);
}

std::shared_ptr<QuestionRecord> blankQuestion(std::string_view bankId, std::size_t position) {
    auto record = std::make_shared<QuestionRecord>();
    // The position counts from 1: the first question of bank 1700000000 is "1700000000_1".
    record->N = std::string(bankId) + "_" + std::to_string(position);
    for (QuestionRecord::Text* field :
         {&record->Q, &record->A, &record->B, &record->C, &record->D, &record->R})
        *field = "";
    return record;
}

bool isComplete(const QuestionRecord& record) {
    return filled(record.Q) && filled(record.A) && filled(record.B) && filled(record.C) && filled(record.D) &&
           filled(record.R);
}

OpenBank openUserBank(const engine::TableStore& tables, const engine::KeyStore& keys, std::string bankId,
                      QuestionList quizArray, int nowNum, std::int64_t now) {
    // One reading of the list serves both the search for a free id and the check for an existing
    // entry below.
    std::vector<MyQuizEntry> list = readMyQuizList(tables);
    OpenBank bank;
    bank.bankId = bankId.empty() ? std::to_string(freeBankId(tables, list, now)) : std::move(bankId);
    // A missing file and a file without records both end as an empty array, and so take the same
    // path below.
    if (quizArray.empty())
        quizArray = readUserBank(tables, bank.bankId).value_or(QuestionList{});
    if (quizArray.empty()) {
        quizArray.push_back(blankQuestion(bank.bankId, 1));
        nowNum = 1;
        std::int64_t id = 0;
        const char* end = bank.bankId.data() + bank.bankId.size();
        // The id must be digits to its very end: "12a" stops at the "a" and is not numeric. Empty
        // text would stop at its end at once, hence the separate test.
        const bool numeric = std::from_chars(bank.bankId.data(), end, id).ptr == end && !bank.bankId.empty();
        // Without this check, reopening a bank that was started but never saved would add a second
        // entry and raise the counter again.
        if (numeric && !hasEntry(list, bank.bankId)) {
            MyQuizEntry entry;
            entry.title = std::string(kUntitledBank);
            entry.id = id;
            list.push_back(std::move(entry));
            keys.writeKey(keys::kMyQuizNum, keys.readNumberOr(keys::kMyQuizNum, 0) + 1);
            writeMyQuizList(tables, list);
        }
    }
    bank.quizArray = std::move(quizArray);
    const int count = static_cast<int>(bank.quizArray.size());
    // The array holds at least one record by now, so the position always lands on one: of three
    // records, 0 gives 1 and 7 gives 3.
    bank.nowNum = nowNum < 1 ? 1 : std::min(nowNum, count);
    return bank;
}

std::string getTitle(const engine::TableStore& tables, std::string_view bankId) {
    for (const MyQuizEntry& entry : readMyQuizList(tables))
        if (std::to_string(entry.id) == bankId)
            return entry.title;
    return "";
}

bool editTitle(const engine::TableStore& tables, std::string_view bankId, QuestionList& quizArray,
               std::string_view title) {
    std::vector<MyQuizEntry> list = readMyQuizList(tables);
    // Having nothing to rename counts as success; false is kept for a failed write.
    if (!hasEntry(list, bankId) || quizArray.empty() || !quizArray.front())
        return true;
    for (MyQuizEntry& entry : list)
        if (std::to_string(entry.id) == bankId)
            entry.title = std::string(title);
    // The list goes first, and a failure here leaves the caller's records untouched. A false from
    // the bank write below comes after the list has taken the new title.
    if (!writeMyQuizList(tables, list))
        return false;
    quizArray.front()->fileName = std::string(title);
    return writeUserBank(tables, bankId, quizArray);
}

// The question text Q is not looked at, so a record that isComplete turns down can still count
// here. Null records are skipped.
std::size_t uploadableCount(const QuestionList& bank) {
    return static_cast<std::size_t>(std::count_if(bank.begin(), bank.end(), [](const auto& record) {
        return record && filled(record->A) && filled(record->B) && filled(record->C) && filled(record->D) &&
               filled(record->R);
    }));
}

// An empty code takes the share code away, since toJson then leaves the key out. The list is
// written even when no entry matches.
bool setShareCode(const engine::TableStore& tables, std::string_view bankId, std::string_view code) {
    std::vector<MyQuizEntry> list = readMyQuizList(tables);
    for (MyQuizEntry& entry : list)
        if (std::to_string(entry.id) == bankId)
            entry.code = std::string(code);
    return writeMyQuizList(tables, list);
}

bool deleteUserBank(const engine::TableStore& tables, const engine::DocumentsFolder& documents,
                    const engine::Console& console, std::string_view bankId) {
    std::vector<MyQuizEntry> list = readMyQuizList(tables);
    std::erase_if(list, [bankId](const MyQuizEntry& entry) { return std::to_string(entry.id) == bankId; });
    // The entry goes before the file, so a failed write cannot leave an entry whose file has been
    // deleted. How the deletion went reaches the console but not the result.
    if (!writeMyQuizList(tables, list))
        return false;
    uploadQuiz::removeBankFile(documents, console, keys::myQuizFile(bankId));
    return true;
}

} // namespace app
