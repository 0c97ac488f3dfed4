/*
 * Checks the dictionary search together with the list of recent words and the lookup of notes.
 * searchWords asks a reader for one book after another and collects the headwords that begin with
 * the typed text. Shelf supplies such a reader from memory and logs each request, so a test sees
 * both the hits and how far the walk went; other tests use wordFiles on a temporary folder.
 * History and notes go through a TableStore, with the files written directly to set up each state.
 */
#include "app/lib/dicSearch.h"

#include "WordBooks.h"
#include "app/lib/dicHistory.h"
#include "app/lib/dicNotebook.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using app::WordBookEntry;
using app::dic::DicHit;

// Keeps order and duplicates, so comparing the result also checks the order of the hits.
std::vector<std::string> headwords(const std::vector<DicHit>& hits) {
    std::vector<std::string> words;
    for (const DicHit& hit : hits)
        words.push_back(hit.word.vocabulary_name);
    return words;
}

// Books held in memory; remembers which were read.
struct Shelf {
    // A path with no entry here acts as a book that cannot be read.
    std::map<std::string, app::DicWordList> books;
    std::vector<std::string> read;

    app::dic::WordFileReader reader() {
        // The reader captures this Shelf, so it must not be used after the Shelf is gone.
        return [this](const WordBookEntry& book) -> std::optional<app::DicWordList> {
            // Logged before the lookup, so books that turn out to be missing are recorded too.
            read.push_back(book.book_path);
            auto found = books.find(book.book_path);
            if (found == books.end())
                return std::nullopt;
            return found->second;
        };
    }
    std::vector<DicHit> search(std::string_view typed, std::optional<std::string> folder = std::nullopt) {
        // The log covers the latest search alone, which lets a test search several times on one
        // Shelf.
        read.clear();
        std::vector<WordBookEntry> entries;
        // All three books are offered every time, whether or not the test filled them.
        for (const char* path : {"b1", "b2", "b3"})
            entries.push_back({path, std::string("書") + path});
        return app::dic::searchWords(typed, entries, folder, reader());
    }
};

TEST(DicSearch, PrefixMatchesFoldOnlyTheLettersAToZ) {
    Shelf shelf;
    shelf.books["b1"] = {dicTest::word("Abandon"), dicTest::word("zoo"), dicTest::word("ability"),
                         dicTest::word("ABLE"),    dicTest::word("a"),   dicTest::word("ab")};
    shelf.books["b2"] = {dicTest::word("about"), dicTest::word("Ábaco")};
    const std::vector<DicHit> hits = shelf.search("aB");
    // File order, not alphabetical. The word "a" is shorter than the query and drops out, and
    // "Ábaco" does too, because Á is not folded to A.
    EXPECT_EQ(headwords(hits), (std::vector<std::string>{"Abandon", "ability", "ABLE", "ab", "about"}));
    EXPECT_EQ(hits.back().book.book_path, "b2") << "a hit knows its book";
    EXPECT_EQ(hits.back().book.book_name, "書b2");
    // b3 is empty-handed but still asked, as the search had not passed 30 hits.
    EXPECT_EQ(shelf.read, (std::vector<std::string>{"b1", "b2", "b3"}));
}

TEST(DicSearch, TheQueryIsMatchedAsTyped) {
    Shelf shelf;
    shelf.books["b1"] = {dicTest::word("don't"), dicTest::word("don''t"), dicTest::word("dont"),
                         dicTest::word("100%"),  dicTest::word("100 "),   dicTest::word("o'clock")};
    struct Case {
        std::string typed;
        std::vector<std::string> found;
    };
    // Quotes and the percent sign are ordinary characters. "don'" begins both spellings, but
    // "don't" does not begin "don''t", whose fifth character is another quote. A lone "%" finds
    // nothing although "100%" contains one, and the space in "100 " is not trimmed away.
    const std::vector<Case> cases = {
        {"don'", {"don't", "don''t"}},
        {"don't", {"don't"}},
        {"DON''", {"don''t"}},
        {"100%", {"100%"}},
        {"100 ", {"100 "}},
        {"%", {}},
        {"O'", {"o'clock"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(headwords(shelf.search(c.typed)), c.found) << c.typed;
}

TEST(DicSearch, TheWalkStopsAfterTheBookThatPassed30) {
    struct Case {
        int first;
        int second;
        std::size_t hits;
        std::vector<std::string> read;
    };
    // The limit is tested after a whole book. With 30 and 5 the first book does not exceed it, so
    // b2 is read, the total of 35 is cut to 30 and b3 is left out. With 20, 5 and 3 all 28 rows
    // stay.
    const std::vector<Case> cases = {
        {45, 5, 30, {"b1"}},             // passed 30 in the first book
        {30, 5, 30, {"b1", "b2"}},       // exactly 30: the next book is read, and adds no rows
        {20, 5, 28, {"b1", "b2", "b3"}}, // never passed
        {31, 5, 30, {"b1"}},
    };
    for (const Case& c : cases) {
        Shelf shelf;
        shelf.books["b1"] = dicTest::abWords(c.first);
        shelf.books["b2"] = dicTest::abWords(c.second);
        shelf.books["b3"] = dicTest::abWords(3);
        const std::vector<DicHit> hits = shelf.search("ab");
        EXPECT_EQ(hits.size(), c.hits) << c.first;
        EXPECT_EQ(shelf.read, c.read) << c.first;
        // From 30 upwards the first book alone fills the list, so the last row must come from it.
        if (c.first >= 30) {
            EXPECT_EQ(hits.back().book.book_path, "b1") << "rows come in the order found";
        }
    }
}

TEST(DicSearch, AFolderLimitsTheSearchToItsBook) {
    Shelf shelf;
    shelf.books["b1"] = {dicTest::word("apple")};
    shelf.books["b2"] = {dicTest::word("apricot")};
    EXPECT_EQ(headwords(shelf.search("ap", "b2")), std::vector<std::string>{"apricot"});
    // The other books are not even opened, rather than read and filtered afterwards.
    EXPECT_EQ(shelf.read, std::vector<std::string>{"b2"});
    EXPECT_EQ(headwords(shelf.search("ap")), (std::vector<std::string>{"apple", "apricot"}));
    EXPECT_EQ(headwords(shelf.search("ap", "b1")), std::vector<std::string>{"apple"});
}

TEST(DicSearch, NothingIsLookedUpForChineseOrEmptyText) {
    Shelf shelf;
    // The first word would match the typed "蘋", so an empty result shows that the search was
    // skipped and not that nothing fitted.
    shelf.books["b1"] = {dicTest::word("蘋果"), dicTest::word("apple")};
    for (std::string typed : {"蘋", "", "é"}) {
        EXPECT_TRUE(shelf.search(typed).empty()) << typed;
        // No book may be opened either. The accented é is treated like the Chinese text here.
        EXPECT_TRUE(shelf.read.empty()) << typed;
    }
}

TEST(DicSearch, BooksThatCannotBeReadGiveNoHits) {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    std::filesystem::create_directories(folder.path() / "good");
    std::filesystem::create_directories(folder.path() / "bad");
    documents.write("good/result_word.json", dicTest::wordFileText({{"apple", 1}, {"ant", 2}}));
    // JSON that breaks off in the middle of an entry.
    documents.write("bad/result_word.json", "[{\"vocabulary_name\": ");
    // No folder, a broken file, a path that climbs out of the documents, and a good book. The good
    // one comes last, so its hits prove that the earlier failures did not end the walk.
    const std::vector<WordBookEntry> books = {{"missing"}, {"bad"}, {"../good"}, {"good"}};
    const std::vector<DicHit> hits =
        app::dic::searchWords("a", books, std::nullopt, app::dic::wordFiles(documents));
    EXPECT_EQ(headwords(hits), (std::vector<std::string>{"apple", "ant"}));
    EXPECT_EQ(hits.back().word.unit_number, 2) << "a unit as text reads as a number";
}

TEST(DicSearch, TheBuiltInBookIsCompiledIn) {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    // Nothing was written to the folder, so words found under this path cannot come from disk.
    const std::optional<app::DicWordList> words = app::dic::wordFiles(documents)({"data"});
    ASSERT_TRUE(words);
    ASSERT_GE(words->size(), 60u);
    for (const app::DicWordRecord& word : *words) {
        EXPECT_FALSE(word.vocabulary_name.empty());
        EXPECT_FALSE(word.speech_name.empty()) << word.vocabulary_name;
        EXPECT_FALSE(word.word_translation.empty()) << word.vocabulary_name;
        // unitWords picks by unit number, so a word without one could not be listed in a unit.
        EXPECT_TRUE(word.unit_number && word.unit_word_index) << word.vocabulary_name;
    }
    EXPECT_EQ(
        headwords(app::dic::searchWords("don'", {{"data"}}, std::nullopt, app::dic::wordFiles(documents))),
        std::vector<std::string>{"don't"});
}

TEST(DicSearch, UnitWordsKeepFileOrder) {
    // The second argument is the unit. The word from unit 1 stands between the two from unit 2, so
    // the filter has to skip it and keep the order around it.
    const app::DicWordList words = {dicTest::word("a", 2, 1), dicTest::word("b", 1, 1),
                                    dicTest::word("c", 2, 2)};
    std::vector<std::string> unit2;
    for (const auto& word : app::dic::unitWords(words, 2))
        unit2.push_back(word.vocabulary_name);
    EXPECT_EQ(unit2, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(app::dic::unitWords(words, 3).empty());
}

TEST(DicSearch, TheHighlightCutsWholeCharacters) {
    struct Case {
        std::string headword;
        std::size_t bytes;
        std::string typed;
        std::string rest;
    };
    // The count is in UTF-8 bytes and é takes two. Four bytes into "café" falls inside the é, so
    // the cut moves back to "caf"; five bytes take the whole word. A count beyond the end is
    // limited to the word, and 0 leaves everything in the rest.
    const std::vector<Case> cases = {
        {"Able", 2, "Ab", "le"}, {"ab", 5, "ab", ""}, {"café", 4, "caf", "é"},
        {"café", 5, "café", ""}, {"a", 0, "", "a"},
    };
    for (const Case& c : cases) {
        const auto parts = app::dic::splitHeadword(c.headword, c.bytes);
        EXPECT_EQ(parts.typed, c.typed) << c.headword << c.bytes;
        EXPECT_EQ(parts.rest, c.rest) << c.headword << c.bytes;
    }
}

TEST(DicHistory, NewestFirstEachOnceAtMost20) {
    std::vector<std::string> history = {"one", "two", "three", "four"};
    // A word already listed is moved, not added again, and the others keep their order. Repeating
    // it when it is first changes nothing.
    app::dic::putFirst(history, "three");
    EXPECT_EQ(history, (std::vector<std::string>{"three", "one", "two", "four"}));
    app::dic::putFirst(history, "three");
    EXPECT_EQ(history, (std::vector<std::string>{"three", "one", "two", "four"}));

    history.clear();
    // One more than the limit, so w1 falls off the end and w2 becomes the last.
    for (int i = 1; i <= 21; ++i)
        app::dic::putFirst(history, "w" + std::to_string(i));
    ASSERT_EQ(history.size(), 20u);
    EXPECT_EQ(history.front(), "w21");
    EXPECT_EQ(history.back(), "w2") << "the oldest went";
}

TEST(DicHistory, StoredAsAnArrayOfHeadwords) {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};
    EXPECT_TRUE(app::dic::loadHistory(tables).empty());
    // Entries that are not texts are skipped, and the texts around them still load.
    documents.write("saveResults.json", R"(["able", 3, null, "about"])");
    EXPECT_EQ(app::dic::loadHistory(tables), (std::vector<std::string>{"able", "about"}));
    std::string longHistory = "[";
    for (int i = 1; i <= 25; ++i)
        longHistory += std::string(i == 1 ? "" : ",") + "\"w" + std::to_string(i) + "\"";
    documents.write("saveResults.json", longHistory + "]");
    const std::vector<std::string> newest = app::dic::loadHistory(tables);
    ASSERT_EQ(newest.size(), 20u) << "a longer file lists its newest 20";
    // The newest stands first in the file, so w21 to w25 are the oldest and are the ones left out.
    EXPECT_EQ(newest.back(), "w20");
    // An object where an array belongs reads as an empty history.
    documents.write("saveResults.json", R"({"able": 1})");
    EXPECT_TRUE(app::dic::loadHistory(tables).empty());
    ASSERT_TRUE(app::dic::saveHistory(tables, {"don't", "able"}));
    // Compared as parsed JSON, so spacing in the file does not matter, and the apostrophe comes
    // back unchanged.
    EXPECT_EQ(tables.readTableFile("saveResults.json"), engine::Json::parse(R"(["don't", "able"])"));
    EXPECT_EQ(documents.read("saveResults.json.bad"), R"({"able": 1})") << "what stood there is kept";
}

TEST(DicNotebook, ANoteIsANonEmptyText) {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};
    // The book's folder has to exist so that the missing notebook file can be created in it.
    std::filesystem::create_directories(folder.path() / "book");
    EXPECT_FALSE(app::dic::hasBookNote(tables, "book", "k1"));
    EXPECT_EQ(tables.readTableFile("book/notebook.json"), engine::Json::object()) << "a missing file is made";
    // Written past the TableStore, yet the next lookup sees it, so the file is read afresh. Only
    // k1 holds a note: k2 is empty, k3 is a number and k4 is absent.
    documents.write("book/notebook.json", R"({"k1": "記住", "k2": "", "k3": 5})");
    EXPECT_TRUE(app::dic::hasBookNote(tables, "book", "k1"));
    EXPECT_FALSE(app::dic::hasBookNote(tables, "book", "k2"));
    EXPECT_FALSE(app::dic::hasBookNote(tables, "book", "k3"));
    EXPECT_FALSE(app::dic::hasBookNote(tables, "book", "k4"));
}

} // namespace
