#pragma once

#include "app/records/BankEntry.h"

#include <string_view>

namespace app {

// The banks of one subject in the order of the edition's list, an entry equal in subject and
// name to the one just before it passed over.
BankList bookListOf(const BankList& banks, std::string_view subject);

} // namespace app
