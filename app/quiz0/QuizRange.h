#pragma once

#include "app/records/WordRecord.h"
#include "engine/Random.h"
#include "engine/TableStore.h"

#include <optional>
#include <string_view>
#include <vector>

// The vocabulary quiz launcher's rules: which words the quiz covers and which modes it offers.
namespace app::quiz0 {

inline constexpr std::size_t kQuizWords = 35;
// Fewer words than this leave only spelling and familiarity.
inline constexpr std::size_t kTranslationMinimum = 10;

enum Mode : int { englishToChinese = 1, chineseToEnglish = 2, spelling = 3, familiarity = 4 };

// The stored mode 1 to 4; anything else (also "0", never set) is 1.
int modeOf(std::optional<double> stored);
// The stored familiarity colour 1 to 5; anything else (also "0", never set) is 1.
int colourOf(std::optional<double> stored);
// The colour after one press on the dot: 1 to 5, then 1 again.
int nextColour(int colour);
// Whether a word of this familiarity mark (none, 1, 2 or 3) fits the colour: 1 to 3 their mark,
// 4 no mark, 5 any but 3.
bool colourKeeps(int colour, std::optional<int> mark);

struct RangeFilters {
    bool bookmarks = false;   // only bookmarked words, in the order of the bookmark list
    bool familiarity = false; // only words that fit the colour
    int colour = 1;

    bool any() const { return bookmarks || familiarity; }
};

// The word numbers of the range, before the cut to 35.
std::vector<int> rangeNumbers(const WordList& showWords, const std::vector<int>& bookmarked,
                              const engine::Json& familiarityTable, const RangeFilters& filters);

// Removes numbers chosen at random until 35 are left; the rest keep their order.
void cutRange(std::vector<int>& numbers, engine::Random& random);

// What the ten-word rule leaves: below 10 words the two translation modes are off, and a
// selection of either moves to spelling.
struct ModeChoice {
    bool translationModes = true;
    int mode = englishToChinese;
};
ModeChoice tenWordRule(std::size_t words, int mode);

// The quiz scene of a mode.
std::string_view gameSceneOf(int mode);

// The book's words of the range's numbers, in range order; a number the book does not hold is
// passed over.
WordList wordsOfRange(const std::vector<int>& numbers, const WordList& book);

} // namespace app::quiz0
