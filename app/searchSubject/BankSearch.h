#pragma once

#include "app/records/BankEntry.h"

#include <string>
#include <string_view>

namespace app {

// The banks a search looks through: every bank of the edition but the custom subject's, an entry
// equal in subject and name to the one just before it passed over.
BankList searchCandidates(const BankList& banks);

// The query as matched: "’" becomes "'" and "%" a blank.
std::string cleanQuery(std::string_view typed);

// Whether the typed text searches bank numbers (it begins with a single-byte character) rather
// than bank names.
bool searchesNumbers(std::string_view typed);

// The candidates whose number (a bank without one never matches) or name holds the cleaned
// query as plain text, in candidate order. Nothing for an empty text.
BankList searchBanks(const BankList& candidates, std::string_view typed);

// A result row: the subject without the edition's subject-name ending, the name, and the number
// without its "a" and "b" letters, a blank between each.
std::string resultRowText(const BankEntry& bank, std::string_view subjectEnding);

} // namespace app
