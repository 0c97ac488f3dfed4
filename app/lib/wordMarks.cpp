/*
 * Loads, queries, trims and saves the vocabulary marks while leaving entries it cannot interpret
 * in the JSON. The load functions fall back to an empty array or object, so the others can count
 * on the container type. The remove functions change only the JSON in memory; the caller has to
 * pass it to the matching save function for the change to last.
 */
#include "app/lib/wordMarks.h"

#include <algorithm>
#include <cmath>

namespace app::wordMarks {

namespace {

// The entry's word number: a whole number of at least 1.
std::optional<int> wordNumberOf(const engine::Json& entry) {
    if (!entry.is_number())
        return std::nullopt;
    const double value = entry.get<double>();
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The upper
    // bound keeps the cast within int. 7.0 gives 7, while 0, 7.5 and 2e9 give nothing.
    if (!(value >= 1 && value <= 1e9) || std::floor(value) != value)
        return std::nullopt;
    return static_cast<int>(value);
}

bool isArray(const engine::Json& json) {
    return json.is_array();
}

bool isObject(const engine::Json& json) {
    return json.is_object();
}

} // namespace

std::string bookmarkFile(std::string_view book) {
    return "saveWords" + std::string(book) + ".json";
}

std::string familiarityFile(std::string_view book) {
    return "memory" + std::string(book) + ".json";
}

engine::Json loadBookmarks(const engine::TableStore& tables, std::string_view file) {
    std::optional<engine::Json> list = tables.readTableFile(file);
    return list && list->is_array() ? std::move(*list) : engine::Json::array();
}

bool saveBookmarks(const engine::TableStore& tables, std::string_view file, const engine::Json& list) {
    // isArray hands the store the shape expected of this file, the same one loadBookmarks accepts.
    return tables.writeTableFile(list, file, isArray);
}

std::vector<int> bookmarkedNumbers(const engine::Json& list) {
    std::vector<int> numbers;
    for (const engine::Json& entry : list) {
        std::optional<int> number = wordNumberOf(entry);
        // Searching the numbers found so far keeps the order of first appearance: 5, 2, 5 gives 5,
        // 2.
        if (number && std::find(numbers.begin(), numbers.end(), *number) == numbers.end())
            numbers.push_back(*number);
    }
    return numbers;
}

int removeBookmarks(engine::Json& list, int first, int last) {
    const std::size_t before = list.size();
    // get_ref throws when the JSON is not an array, so the list should come from loadBookmarks.
    auto& entries = list.get_ref<engine::Json::array_t&>();
    // Duplicates all go and all count, while entries without a valid number stay: [3, 5, 5, "x"]
    // with the range 5 to 9 becomes [3, "x"] and returns 2.
    std::erase_if(entries, [first, last](const engine::Json& entry) {
        std::optional<int> number = wordNumberOf(entry);
        return number && *number >= first && *number <= last;
    });
    return static_cast<int>(before - entries.size());
}

engine::Json loadFamiliarity(const engine::TableStore& tables, std::string_view file) {
    std::optional<engine::Json> table = tables.readTableFile(file);
    return table && table->is_object() ? std::move(*table) : engine::Json::object();
}

bool saveFamiliarity(const engine::TableStore& tables, std::string_view file, const engine::Json& table) {
    return tables.writeTableFile(table, file, isObject);
}

std::optional<int> familiarityOf(const engine::Json& table, int word) {
    // Keys are plain decimal, so word 7 is found under "7" but not under "007".
    auto found = table.find(std::to_string(word));
    if (found == table.end() || !found->is_number())
        return std::nullopt;
    const double mark = found->get<double>();
    // Compared as a double before the cast, so 2.0 counts as 2 while 2.5 is not cut down to it.
    if (mark == 1 || mark == 2 || mark == 3)
        return static_cast<int>(mark);
    return std::nullopt;
}

int removeFamiliarity(engine::Json& table, int first, int last) {
    int removed = 0;
    for (int word = first; word <= last; ++word)
        removed += static_cast<int>(table.erase(std::to_string(word)));
    return removed;
}

} // namespace app::wordMarks
