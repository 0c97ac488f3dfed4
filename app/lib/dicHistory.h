#pragma once

#include "engine/TableStore.h"

#include <string>
#include <vector>

// The word search's history `saveResults.json`: the headwords opened, newest first, each once.
namespace app::dic {

inline constexpr std::size_t kMaxHistory = 20;

// The stored headwords, the newest 20 at most; a missing or damaged file, and entries that are no
// text, give nothing.
std::vector<std::string> loadHistory(const engine::TableStore& tables);
// Writes the history whole; a damaged file is kept aside first.
bool saveHistory(const engine::TableStore& tables, const std::vector<std::string>& history);
// The headword first, every later copy of it gone, and the oldest dropped past 20.
void putFirst(std::vector<std::string>& history, const std::string& headword);

} // namespace app::dic
