/*
 * Finds the words that start with the typed text, going through the books in the order given. Each
 * book is loaded through a reader the caller passes in, such as the one wordFiles makes, so the
 * search itself knows nothing of where the words are stored. A hit carries its word together with
 * its book.
 */
#include "app/lib/dicSearch.h"

#include "data/WordBooks.h"

namespace app::dic {

namespace {

char foldLetter(char c) {
    // Just A to Z are folded; the bytes of accented letters pass unchanged, so "É" and "é" do not
    // match.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::optional<DicWordList> builtInWords() {
    for (const data::EmbeddedFile& file : data::embeddedWordBooks()) {
        if (file.name == kWordFile)
            return decodeWordFile(file.text);
    }
    return std::nullopt;
}

} // namespace

WordFileReader wordFiles(const engine::DocumentsFolder& documents) {
    // The reader keeps a reference to the documents folder, which must outlive it.
    return [&documents](const WordBookEntry& book) -> std::optional<DicWordList> {
        if (book.book_path == kBuiltInBook)
            return builtInWords();
        std::optional<std::string> text = documents.read(book.book_path + "/" + std::string(kWordFile));
        if (!text)
            return std::nullopt;
        return decodeWordFile(*text);
    };
}

bool startsIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (foldLetter(text[i]) != foldLetter(prefix[i]))
            return false;
    }
    return true;
}

bool isSearchable(std::string_view typed) {
    // In UTF-8 a character outside ASCII starts with a byte of 0x80 or more, so typing "中"
    // searches nothing. The bytes after the first are not tested.
    return !typed.empty() && static_cast<unsigned char>(typed.front()) < 0x80;
}

std::vector<DicHit> searchWords(std::string_view typed, const std::vector<WordBookEntry>& books,
                                const std::optional<std::string>& folder, const WordFileReader& read) {
    std::vector<DicHit> hits;
    if (!isSearchable(typed))
        return hits;
    std::size_t matches = 0;
    for (const WordBookEntry& book : books) {
        // Without a folder every book is a candidate.
        if (folder && book.book_path != *folder)
            continue;
        std::optional<DicWordList> words = read(book);
        if (!words)
            continue;
        for (DicWordRecord& word : *words) {
            if (!startsIgnoringCase(word.vocabulary_name, typed))
                continue;
            // Counting goes one past the limit to show that it was exceeded. The current book is
            // then scanned to its end without adding hits, and no further book is read.
            if (++matches <= kMaxHits)
                hits.push_back({std::move(word), book});
        }
        if (matches > kMaxHits)
            break;
    }
    return hits;
}

DicWordList unitWords(const DicWordList& words, int unit) {
    DicWordList unitList;
    for (const DicWordRecord& word : words) {
        // A word without a unit number belongs to no unit's list.
        if (word.unit_number && *word.unit_number == unit)
            unitList.push_back(word);
    }
    return unitList;
}

HeadwordParts splitHeadword(std::string_view headword, std::size_t typedBytes) {
    std::size_t cut = std::min(typedBytes, headword.size());
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its start: "café"
    // cut at 4 bytes would split the "é" and gives "caf" and "é" instead. A cut at the very end
    // needs no check.
    while (cut > 0 && cut < headword.size() && (static_cast<unsigned char>(headword[cut]) & 0xC0) == 0x80)
        --cut;
    return {std::string(headword.substr(0, cut)), std::string(headword.substr(cut))};
}

} // namespace app::dic
