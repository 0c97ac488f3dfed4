/*
 * Keeps the list of opened headwords from one run to the next. putFirst changes the list in memory
 * alone, so a caller must save it afterwards for the change to last.
 */
#include "app/lib/dicHistory.h"

#include "app/StoredKeys.h"

#include <algorithm>

namespace app::dic {

std::vector<std::string> loadHistory(const engine::TableStore& tables) {
    std::vector<std::string> history;
    std::optional<engine::Json> stored = tables.readTableFile(keys::kSaveResultsFile);
    if (!stored || !stored->is_array())
        return history;
    for (const engine::Json& entry : *stored) {
        // Entries that are no text do not count towards the limit, and what lies past it at the
        // end is left out.
        if (entry.is_string() && history.size() < kMaxHistory)
            history.push_back(entry.get<std::string>());
    }
    return history;
}

bool saveHistory(const engine::TableStore& tables, const std::vector<std::string>& history) {
    return tables.writeTableFile(engine::Json(history), keys::kSaveResultsFile,
                                 [](const engine::Json& json) { return json.is_array(); });
}

void putFirst(std::vector<std::string>& history, const std::string& headword) {
    // Old copies go before the new one is inserted, or it would be erased too: a, b, c with c
    // becomes c, a, b. The headword must not refer to a string inside the history, whose elements
    // move here.
    std::erase(history, headword);
    history.insert(history.begin(), headword);
    if (history.size() > kMaxHistory)
        history.resize(kMaxHistory);
}

} // namespace app::dic
