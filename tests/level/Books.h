#pragma once

#include "app/records/WordRecord.h"

#include <string>
#include <vector>

namespace level {

// A book of `count` words: word i begins with the letter of its tens (1 to 10 "a", 11 to 20 "b",
// ...), so unit 1 runs "a-d", unit 2 "d-g".
inline app::WordList lettered(int count) {
    app::WordList words;
    for (int number = 1; number <= count; ++number)
        words.push_back({std::string(1, static_cast<char>('a' + ((number - 1) / 10) % 26)) + "word" +
                             std::to_string(number),
                         number});
    return words;
}

// A book of the given words, numbered in order.
inline app::WordList named(const std::vector<std::string>& texts) {
    app::WordList words;
    for (const std::string& text : texts)
        words.push_back({text, static_cast<int>(words.size()) + 1});
    return words;
}

} // namespace level
