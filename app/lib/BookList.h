#pragma once

#include "app/records/BankEntry.h"

#include <functional>
#include <string_view>

namespace app {

// The banks that pass `keep`, in the order of the edition's list, an entry equal in subject and
// name to the one just before it (kept or not) passed over.
BankList banksWithoutRepeats(const BankList& banks, const std::function<bool(const BankEntry&)>& keep);

// The banks of one subject, as banksWithoutRepeats keeps them.
BankList bookListOf(const BankList& banks, std::string_view subject);

} // namespace app
