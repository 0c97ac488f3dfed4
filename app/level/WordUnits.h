#pragma once

#include "app/records/WordRecord.h"
#include "engine/TableStore.h"

#include <array>
#include <string>
#include <vector>

// The word book cut into units of 35 words, and what each unit's cover shows.
namespace app::level {

inline constexpr int kUnitSize = 35;

// ceil(words / 35).
int unitCount(int words);
// The word numbers of unit u (from 1): 35(u - 1) + 1 to 35u.
int firstWordOf(int unit);
int lastWordOf(int unit);
int unitOfWord(int word);
// How many words of unit u the book holds: min(35, words - 35(u - 1)).
int wordsInUnit(int unit, int words);

// The first character of the unit's first and last words, lower-cased (A to Z only); one
// character when the two are the same, else both joined by "-".
std::string letterRange(const WordList& words, int unit);

// What a unit's cover counts.
struct UnitFigures {
    int words = 0;                    // n_u
    int bookmarks = 0;                // b_u
    std::array<int, 3> familiarity{}; // c1, c2, c3

    bool hasFamiliarity() const;
    bool hasMarks() const;
    // "書籤:" followed by the count; empty without bookmarks.
    std::string bookmarkLabel() const;
    // The widths of the three familiarity segments over a bar of the given width.
    std::array<double, 3> segmentWidths(double barWidth) const;
};

// Every unit's figures: bookmarks outside 1 to the number of words count toward no unit, and
// marks only count for words the book holds, so no bar runs past its end.
std::vector<UnitFigures> unitFigures(int words, const std::vector<int>& bookmarks,
                                     const engine::Json& familiarity);

// The unit's bookmarks and familiarity marks in the book's two files removed; each file is
// written only when something went.
void clearUnitMarks(const engine::TableStore& tables, std::string_view book, int unit);

} // namespace app::level
