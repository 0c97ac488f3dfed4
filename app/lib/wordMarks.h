#pragma once

#include "engine/TableStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two vocabulary mark files, one door for every screen that reads or writes them:
// the bookmark list (a JSON array of word numbers) and the familiarity table (a JSON object from
// a word number in decimal to its mark 1, 2 or 3). A missing or damaged file reads as empty, and
// a damaged one is kept aside before anything is written over it.
namespace app::wordMarks {

// The word book's bookmark list and familiarity table (`book` is the book index as text), and
// the pair of the vocabulary quiz launcher.
std::string bookmarkFile(std::string_view book);
std::string familiarityFile(std::string_view book);
inline constexpr std::string_view kBookmarkFile = "saveWords.json";
inline constexpr std::string_view kFamiliarityFile = "memory.json";

// The list as stored (always an array), so that a write keeps what it does not understand.
engine::Json loadBookmarks(const engine::TableStore& tables, std::string_view file);
bool saveBookmarks(const engine::TableStore& tables, std::string_view file, const engine::Json& list);
// The whole positive numbers of the list, in its order, each once; other entries mean nothing.
std::vector<int> bookmarkedNumbers(const engine::Json& list);
// Removes every entry whose number lies from first to last; how many went.
int removeBookmarks(engine::Json& list, int first, int last);

// The table as stored (always an object).
engine::Json loadFamiliarity(const engine::TableStore& tables, std::string_view file);
bool saveFamiliarity(const engine::TableStore& tables, std::string_view file, const engine::Json& table);
// The word's mark 1, 2 or 3; nothing for a word without one (or with any other value).
std::optional<int> familiarityOf(const engine::Json& table, int word);
// Removes the marks of the words first to last; how many went.
int removeFamiliarity(engine::Json& table, int first, int last);

} // namespace app::wordMarks
