#pragma once

#include "app/AppState.h"
#include "app/lib/inputData.h"
#include "engine/TableStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The rows of the custom subject's two banks: one row per own or downloaded bank.
namespace app {

inline constexpr std::string_view kOwnBanks = "我製作的試題";
inline constexpr std::string_view kDownloadedBanks = "我下載的試題";
inline constexpr std::size_t kLeastUploadable = 10;

bool isCustomSubject(const AppState& state);
// The user's own banks are listed (no all-papers row, no stars, an edit button per row).
bool listsOwnBanks(const AppState& state);

// Drops from the chosen bank list every entry whose bank file is missing or holds no record and
// saves the list; then makes `ccc` one row per remaining bank, in list order, its questions (each
// tagged Y with the bank's id or code) under the row's paper key in paperQuestions.
void mergeUserBanks(AppState& state, const engine::TableStore& tables, PaperQuestions& paperQuestions);

// Gives each bank row of ccc its label and quiz label (the bank's title), path and code, from the
// list read afresh; a row finds its entry by id or code.
void giveBankTitles(PaperList& ccc, const AppState& state, const engine::TableStore& tables);

// The second line of a bank row, or of the bank menu: "試題代碼 : " and the code.
std::string shareCodeLine(std::string_view code);

// The alert text when the bank has fewer than ten questions an upload can take; nothing when it
// has enough.
std::optional<std::string> uploadPrecheck(const engine::TableStore& tables, std::string_view bankId);

// The share code of the own bank's entry: nothing without an entry, "" when it has no code.
std::optional<std::string> ownBankCode(const engine::TableStore& tables, std::string_view bankId);

} // namespace app
