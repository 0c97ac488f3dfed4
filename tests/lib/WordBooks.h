#pragma once

#include "app/records/DicWordRecord.h"

#include <string>
#include <vector>

namespace dicTest {

// A word of a fixture book, in unit 1 unless told.
inline app::DicWordRecord word(std::string headword, int unit = 1, int index = 1) {
    app::DicWordRecord record;
    record.vocabulary_name = std::move(headword);
    record.speech_name = "n.";
    record.word_translation = "翻譯";
    record.unit_number = unit;
    record.unit_word_index = index;
    return record;
}

// `count` headwords "ab0", "ab1", ... that all begin with "ab".
inline app::DicWordList abWords(int count) {
    app::DicWordList words;
    for (int i = 0; i < count; ++i)
        words.push_back(word("ab" + std::to_string(i)));
    return words;
}

// A word file's text of the headwords, numbered by unit and place.
inline std::string wordFileText(const std::vector<std::pair<std::string, int>>& headwordsAndUnits) {
    std::string text = "[";
    int index = 0;
    for (const auto& [headword, unit] : headwordsAndUnits) {
        ++index;
        text += std::string(index == 1 ? "" : ",") + R"({"vocabulary_name": ")" + headword +
                R"(", "speech_name": "n.", "phonetic": "", "word_translation": "字義)" + headword +
                R"(", "unit_number": ")" + std::to_string(unit) + R"(", "unit_word_index": )" +
                std::to_string(index) + "}";
    }
    return text + "]";
}

} // namespace dicTest
