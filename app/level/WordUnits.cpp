/*
 * Maps word numbers to units and back, and counts the bookmarks and familiarity marks of each
 * unit. Words and units are numbered from 1 while vectors start at 0, so the code subtracts 1
 * wherever a number becomes an index. unitFigures and letterRange build on the small arithmetic
 * functions, and clearUnitMarks uses the same unit limits to remove marks from the stored files.
 */
#include "app/level/WordUnits.h"

#include "app/lib/label.h"
#include "app/lib/wordMarks.h"

#include <algorithm>

namespace app::level {

namespace {

// The text's first UTF-8 character, lower-cased when it is a letter A to Z.
std::string firstCharacter(const std::string& word) {
    if (word.empty())
        return {};
    // Unsigned, because bytes of 128 and above could be negative as plain char.
    const auto lead = static_cast<unsigned char>(word.front());
    std::string character = word.substr(0, static_cast<std::size_t>(utf8LeadLength(lead)));
    if (lead >= 'A' && lead <= 'Z')
        character[0] = static_cast<char>(lead - 'A' + 'a');
    return character;
}

} // namespace

int unitCount(int words) {
    // Adding 34 first makes the integer division round up: 35 words give 69 / 35 = 1 unit, 36 give
    // 70 / 35 = 2.
    return words <= 0 ? 0 : (words + kUnitSize - 1) / kUnitSize;
}

int firstWordOf(int unit) {
    return kUnitSize * (unit - 1) + 1;
}

int lastWordOf(int unit) {
    return kUnitSize * unit;
}

int unitOfWord(int word) {
    return (word + kUnitSize - 1) / kUnitSize;
}

int wordsInUnit(int unit, int words) {
    // With 80 words, unit 3 holds 80 - 70 = 10, and unit 4 comes to -25, which is raised to 0.
    return std::clamp(words - kUnitSize * (unit - 1), 0, kUnitSize);
}

std::string letterRange(const WordList& words, int unit) {
    const int count = wordsInUnit(unit, static_cast<int>(words.size()));
    if (count == 0)
        return {};
    const std::string first = firstCharacter(words[static_cast<std::size_t>(firstWordOf(unit) - 1)].A);
    // One off for the inclusive count, one for the index: unit 3 of 80 words gives 71 + 10 - 2 =
    // 79, the index of word 80.
    const std::string last = firstCharacter(words[static_cast<std::size_t>(firstWordOf(unit) + count - 2)].A);
    return first == last ? first : first + "-" + last;
}

bool UnitFigures::hasFamiliarity() const {
    return familiarity[0] + familiarity[1] + familiarity[2] > 0;
}

bool UnitFigures::hasMarks() const {
    return bookmarks > 0 || hasFamiliarity();
}

std::string UnitFigures::bookmarkLabel() const {
    return bookmarks > 0 ? "書籤:" + std::to_string(bookmarks) : std::string();
}

std::array<double, 3> UnitFigures::segmentWidths(double barWidth) const {
    std::array<double, 3> widths{};
    // Guards the division below and leaves all three widths at 0.
    if (words <= 0)
        return widths;
    for (std::size_t mark = 0; mark < widths.size(); ++mark)
        widths[mark] = barWidth * familiarity[mark] / words;
    return widths;
}

std::vector<UnitFigures> unitFigures(int words, const std::vector<int>& bookmarks,
                                     const engine::Json& familiarity) {
    std::vector<UnitFigures> units(static_cast<std::size_t>(unitCount(words)));
    for (std::size_t index = 0; index < units.size(); ++index) {
        const int unit = static_cast<int>(index) + 1;
        UnitFigures& figures = units[index];
        figures.words = wordsInUnit(unit, words);
        for (int word = firstWordOf(unit); word < firstWordOf(unit) + figures.words; ++word) {
            // Marks have to run from 1 to 3 here, as mark - 1 indexes the three counters. A word
            // adds to one counter at most, so their sum never exceeds the unit's words.
            if (std::optional<int> mark = wordMarks::familiarityOf(familiarity, word))
                ++figures.familiarity[static_cast<std::size_t>(*mark - 1)];
        }
    }
    for (int word : bookmarks) {
        // The range check also keeps the unit index within the vector. A number listed twice is
        // counted twice.
        if (word >= 1 && word <= words)
            ++units[static_cast<std::size_t>(unitOfWord(word) - 1)].bookmarks;
    }
    return units;
}

void clearUnitMarks(const engine::TableStore& tables, std::string_view book, int unit) {
    const std::string bookmarkFile = wordMarks::bookmarkFile(book);
    engine::Json bookmarks = wordMarks::loadBookmarks(tables, bookmarkFile);
    // The range is the full 35 numbers even for a short last unit: unit 3 of an 80-word book
    // clears 71 to 105.
    if (wordMarks::removeBookmarks(bookmarks, firstWordOf(unit), lastWordOf(unit)) > 0)
        wordMarks::saveBookmarks(tables, bookmarkFile, bookmarks);

    const std::string familiarityFile = wordMarks::familiarityFile(book);
    engine::Json familiarity = wordMarks::loadFamiliarity(tables, familiarityFile);
    if (wordMarks::removeFamiliarity(familiarity, firstWordOf(unit), lastWordOf(unit)) > 0)
        wordMarks::saveFamiliarity(tables, familiarityFile, familiarity);
}

} // namespace app::level
