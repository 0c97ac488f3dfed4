#pragma once

#include "app/records/DicWordRecord.h"
#include "engine/Files.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The offline word search's rules: which words a typed text finds across the word books.
namespace app::dic {

inline constexpr std::size_t kMaxHits = 30;
// The book whose words ship with the program rather than in the documents folder.
inline constexpr std::string_view kBuiltInBook = "data";
inline constexpr std::string_view kWordFile = "result_word.json";

// A word found, with the book it was found in.
struct DicHit {
    DicWordRecord word;
    WordBookEntry book;
};

// A book's words; nothing when its file is missing or unreadable.
using WordFileReader = std::function<std::optional<DicWordList>(const WordBookEntry& book)>;

// The built-in book from the compiled-in word list, every other book from
// `<book_path>/result_word.json` in the documents folder (a folder name that could leave it reads
// as missing).
WordFileReader wordFiles(const engine::DocumentsFolder& documents);

// Whether text begins with prefix when the letters A to Z count as a to z; nothing else is folded.
bool startsIgnoringCase(std::string_view text, std::string_view prefix);

// Whether a typed text is looked up at all: not empty and beginning with an ASCII character, so a
// text that begins with Chinese finds nothing.
bool isSearchable(std::string_view typed);

// The first 30 words whose headword begins with the typed text, matched as typed (an apostrophe
// or "%" is itself), in book and file order. The books are walked in order, only the one of
// `folder` when one is given, and the walk stops after the book in which the matches passed 30.
std::vector<DicHit> searchWords(std::string_view typed, const std::vector<WordBookEntry>& books,
                                const std::optional<std::string>& folder, const WordFileReader& read);

// The words of one unit of a book, in file order.
DicWordList unitWords(const DicWordList& words, int unit);

// A headword cut after the bytes of the typed text (the part shown highlighted), never inside a
// character.
struct HeadwordParts {
    std::string typed;
    std::string rest;
};
HeadwordParts splitHeadword(std::string_view headword, std::size_t typedBytes);

} // namespace app::dic
