#pragma once

#include <map>
#include <string>
#include <vector>

namespace app {

// One word of a word book, as the vocabulary screens hand it on.
struct WordRecord {
    std::string A; // the word
    int Num = 0;   // its 1-based position in its book's word list
};

using WordList = std::vector<WordRecord>;
// Word books by book index.
using WordBooks = std::map<int, WordList>;

} // namespace app
