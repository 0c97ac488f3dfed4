/*
 * Keeps a list of past quiz results per key in one JSON table file. Each call reads the whole
 * table afresh, and the writing calls change one key's list and write everything back, so nothing
 * is cached between calls. Entries pass through HistoryEntry, whose reading side tolerates wrong
 * kinds.
 */
#include "app/lib/scoreHistory.h"

#include "app/StoredKeys.h"

#include <cstdio>

namespace app {

namespace {

// The whole table; anything but an object reads as an empty one.
engine::Json readTable(const engine::TableStore& tables) {
    auto table = tables.readTableFile(keys::kStatisticsFile);
    return table && table->is_object() ? std::move(*table) : engine::Json::object();
}

// A number is kept as its JSON text, so 110 reads as "110"; other kinds give an empty string.
std::string textOf(const engine::Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return value.dump();
    return {};
}

int countOf(const engine::Json& value) {
    if (!value.is_number())
        return 0;
    // A hand-edited file could hold anything; keep the count a sane whole number.
    const double number = value.get<double>();
    // The range check comes before the cast, because converting a double that int can't hold is
    // undefined. 2.7 becomes 2; negatives and 1e9 become 0.
    return number > 0 && number < 1e9 ? static_cast<int>(number) : 0;
}

} // namespace

engine::Json HistoryEntry::toJson() const {
    return {{"n", n}, {"w", w}, {"r", r}, {"t", t}};
}

HistoryEntry HistoryEntry::fromJson(const engine::Json& json) {
    HistoryEntry entry;
    if (!json.is_object())
        return entry;
    // A missing key falls back to a null value, which textOf and countOf turn into empty or 0.
    entry.n = textOf(json.value("n", engine::Json()));
    entry.w = countOf(json.value("w", engine::Json()));
    entry.r = countOf(json.value("r", engine::Json()));
    entry.t = textOf(json.value("t", engine::Json()));
    return entry;
}

std::string historyKey(std::string_view select0, std::string_view select1) {
    return std::string(select0) + "_" + std::string(select1);
}

// Fields are padded with zeros, as in "2024-03-05 09:07".
std::string historyTime(const engine::LocalDateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute);
    return text;
}

std::vector<HistoryEntry> readHistory(const engine::TableStore& tables, std::string_view key) {
    const auto table = readTable(tables);
    std::vector<HistoryEntry> entries;
    const auto found = table.find(key);
    if (found == table.end() || !found->is_array())
        return entries;
    // Items that aren't objects are skipped, so the result may be shorter than the stored list.
    for (const auto& item : *found)
        if (item.is_object())
            entries.push_back(HistoryEntry::fromJson(item));
    return entries;
}

bool appendHistory(const engine::TableStore& tables, std::string_view key, const HistoryEntry& entry) {
    if (entry.r + entry.w <= 0)
        return false;
    auto table = readTable(tables);
    // Indexing creates a null under a new key, which the next check turns into an array, as it
    // does with a value of another kind.
    auto& list = table[std::string(key)];
    if (!list.is_array())
        list = engine::Json::array();
    list.insert(list.begin(), entry.toJson());
    // Newest entries are in front, so the cut at the end drops the oldest.
    if (list.size() > kHistoryLength)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kHistoryLength), list.end());
    return tables.writeTableFile(table, keys::kStatisticsFile);
}

bool clearHistory(const engine::TableStore& tables, std::string_view key) {
    auto table = readTable(tables);
    // Erasing a missing key does nothing.
    table.erase(std::string(key));
    return tables.writeTableFile(table, keys::kStatisticsFile);
}

} // namespace app
