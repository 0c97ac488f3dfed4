#pragma once

#include "engine/TableStore.h"
#include "engine/time/Clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

// One finished quiz in the score history.
struct HistoryEntry {
    std::string n; // the quiz label
    int w = 0;     // wrong answers
    int r = 0;     // right answers
    std::string t; // local "YYYY-MM-DD HH:MM" when the results were shown

    engine::Json toJson() const;
    // Fields of the wrong kind read as empty or 0.
    static HistoryEntry fromJson(const engine::Json& json);
};

inline constexpr std::size_t kHistoryLength = 30;

// The history's key of a subject and bank.
std::string historyKey(std::string_view select0, std::string_view select1);

// "YYYY-MM-DD HH:MM".
std::string historyTime(const engine::LocalDateTime& time);

// The list under key, newest first; empty when the file or the key is missing.
std::vector<HistoryEntry> readHistory(const engine::TableStore& tables, std::string_view key);

// Puts the entry first under key and keeps the newest 30; a quiz without answers leaves the
// file untouched. False when nothing was written.
bool appendHistory(const engine::TableStore& tables, std::string_view key, const HistoryEntry& entry);

// Drops the list under key and writes the table back (also when there was none); other keys stay.
bool clearHistory(const engine::TableStore& tables, std::string_view key);

} // namespace app
