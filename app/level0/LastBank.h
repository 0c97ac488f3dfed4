#pragma once

#include "engine/TableStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// `select1.json`: per subject, the name of the bank last tapped under it.

// The bank last chosen under the subject; nothing when the table or its member is missing.
std::optional<std::string> lastBankOf(const std::optional<engine::Json>& table, std::string_view subject);

// The table with the subject's member set to the bank, the other subjects' members kept. A
// missing table, or one that is no object, starts empty.
engine::Json withLastBank(const std::optional<engine::Json>& table, std::string_view subject,
                          std::string_view bank);

} // namespace app
