#pragma once

#include "engine/TableStore.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// A word book the word search walks: its folder in the documents folder, or "data" for the
// built-in book, and the name shown beside its hits.
struct WordBookEntry {
    std::string book_path;
    std::optional<std::string> book_name{};
};

// One word of a book's `result_word.json`.
struct DicWordRecord {
    std::string vocabulary_name; // the headword
    std::string speech_name;     // part of speech
    std::string phonetic;        // may be empty
    std::string word_translation;
    std::optional<double> unit_number{};     // stored as a number or as numeric text
    std::optional<double> unit_word_index{}; // the same

    // Nothing when the value is not an object; fields of other types read as empty.
    static std::optional<DicWordRecord> fromJson(const engine::Json& json);
};

using DicWordList = std::vector<DicWordRecord>;

// The records of a word file's text; nothing when it is not a JSON array. Elements that are not
// objects are skipped.
std::optional<DicWordList> decodeWordFile(std::string_view text);

} // namespace app
