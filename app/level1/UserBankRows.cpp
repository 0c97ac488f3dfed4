/*
 * Turns the user's own or downloaded question banks into ordinary paper rows, so the rest of the
 * paper list can treat them alike. mergeUserBanks reads the chosen kind, drops empty banks from
 * the stored list, and fills both state.ccc and the question map under matching keys. Its rows
 * carry only tags as names, so giveBankTitles has to follow to put in titles and codes. The
 * remaining functions serve sharing: the code line, the check before an upload and the code
 * lookup.
 */
#include "app/level1/UserBankRows.h"

#include "app/lib/quizlist/startQuiz.h"
#include "app/lib/uploadQuiz.h"
#include "app/lib/userBanks.h"

#include <algorithm>

namespace app {

namespace {

// One bank of the chosen list: the tag that names its file and its questions.
struct ListedBank {
    // Own banks use their numeric id as text; downloaded banks use their share code.
    std::string tag;
    QuestionList questions;
};

std::vector<ListedBank> pruneOwnBanks(const engine::TableStore& tables) {
    std::vector<MyQuizEntry> list = readMyQuizList(tables);
    std::vector<ListedBank> banks;
    // The predicate does two jobs: it collects banks that have questions and removes the entries
    // of those that do not. A bank that cannot be read becomes an empty list, so its entry is
    // removed as well.
    std::erase_if(list, [&](const MyQuizEntry& entry) {
        const std::string tag = std::to_string(entry.id);
        QuestionList questions = readUserBank(tables, tag).value_or(QuestionList{});
        if (questions.empty())
            return true;
        banks.push_back({tag, std::move(questions)});
        return false;
    });
    // The shortened list is stored at once, so a removed entry does not return on the next read.
    writeMyQuizList(tables, list);
    return banks;
}

// Works like pruneOwnBanks, on the downloaded list and keyed by share code.
std::vector<ListedBank> pruneDownloadedBanks(const engine::TableStore& tables) {
    std::vector<uploadQuiz::DownloadedQuizEntry> list = uploadQuiz::readDownloadedList(tables);
    std::vector<ListedBank> banks;
    std::erase_if(list, [&](const uploadQuiz::DownloadedQuizEntry& entry) {
        QuestionList questions = uploadQuiz::readDownloadedBank(tables, entry.code).value_or(QuestionList{});
        if (questions.empty())
            return true;
        banks.push_back({entry.code, std::move(questions)});
        return false;
    });
    uploadQuiz::writeDownloadedList(tables, list);
    return banks;
}

} // namespace

bool isCustomSubject(const AppState& state) {
    return state.select0 == kCustomSubject;
}

bool listsOwnBanks(const AppState& state) {
    return isCustomSubject(state) && state.select1 == kOwnBanks;
}

// Has to run before listPapers, which reads the rows and questions set up here. Outside the custom
// subject, or for an unknown bank kind, it leaves everything unchanged.
void mergeUserBanks(AppState& state, const engine::TableStore& tables, PaperQuestions& paperQuestions) {
    if (!isCustomSubject(state))
        return;
    const bool own = listsOwnBanks(state);
    if (!own && state.select1 != kDownloadedBanks)
        return;
    const std::vector<ListedBank> banks = own ? pruneOwnBanks(tables) : pruneDownloadedBanks(tables);

    // select11 counts from 1, so both 0 and 1 give index 0. An index past the book list leaves the
    // bank code empty.
    const std::size_t chosen = static_cast<std::size_t>(std::max(state.select11, 1) - 1);
    const std::string bankCode = chosen < state.bookList.size() ? state.bookList[chosen].P.value_or("") : "";
    // The previous rows are replaced, not extended.
    state.ccc = {};
    for (const ListedBank& bank : banks) {
        // With bank code "Z" and tag "3" the key is "Z_3". The row's P and the map use the same
        // key, which is how listPapers finds the questions.
        const std::string key = bankCode + "_" + bank.tag;
        // Two entries of one bank make one row, as their questions run on under the same tag.
        if (state.ccc.empty() || state.ccc.back().path != bank.tag) {
            PaperEntry row;
            row.A = bank.tag;
            // B and C repeat the current selection so that the row passes the filter in
            // listPapers.
            row.B = state.select0;
            row.C = state.select1;
            row.P = key;
            row.path = bank.tag;
            state.ccc.push_back(std::move(row));
        }
        // Questions are appended to whatever the map already holds under this key, so a second
        // call with the same map would list them twice.
        QuestionList& paper = paperQuestions[key];
        for (const auto& question : bank.questions) {
            question->Y = bank.tag;
            paper.push_back(question);
        }
    }
}

// Matches rows by `path`, which still holds the tag after A has been overwritten with the title.
void giveBankTitles(PaperList& ccc, const AppState& state, const engine::TableStore& tables) {
    if (!isCustomSubject(state))
        return;
    const auto name = [](PaperEntry& row, const std::string& title, const std::string& code) {
        row.A = title;
        row.Title = title;
        // An empty code is stored as no value, so later code can test for its presence alone.
        row.code = code.empty() ? std::nullopt : std::optional(code);
    };
    if (listsOwnBanks(state)) {
        const std::vector<MyQuizEntry> list = readMyQuizList(tables);
        // The inner loop does not stop at a match; if two entries share an id, the later one names
        // the row.
        for (PaperEntry& row : ccc)
            for (const MyQuizEntry& entry : list)
                if (row.path == std::to_string(entry.id))
                    name(row, entry.title, entry.code);
        return;
    }
    const std::vector<uploadQuiz::DownloadedQuizEntry> list = uploadQuiz::readDownloadedList(tables);
    for (PaperEntry& row : ccc)
        for (const uploadQuiz::DownloadedQuizEntry& entry : list)
            if (row.path == entry.code)
                name(row, entry.fileName, entry.code);
}

std::string shareCodeLine(std::string_view code) {
    return "試題代碼 : " + std::string(code);
}

// Returns nothing when the upload may go ahead, otherwise the message to show. An unreadable bank
// counts as 0 questions.
std::optional<std::string> uploadPrecheck(const engine::TableStore& tables, std::string_view bankId) {
    const std::size_t count = uploadableCount(readUserBank(tables, bankId).value_or(QuestionList{}));
    if (count >= kLeastUploadable)
        return std::nullopt;
    // The 10 in this text is fixed and does not follow kLeastUploadable.
    return "目前題數 : " + std::to_string(count) + "\n需要有10題以上才可以上傳";
}

// Returns the code of the first entry with this id. Nothing means the bank is not listed, whereas
// an empty string means it is listed without a code.
std::optional<std::string> ownBankCode(const engine::TableStore& tables, std::string_view bankId) {
    for (const MyQuizEntry& entry : readMyQuizList(tables))
        if (std::to_string(entry.id) == bankId)
            return entry.code;
    return std::nullopt;
}

} // namespace app
