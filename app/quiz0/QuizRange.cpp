/*
 * Narrows a word list to the numbers a quiz covers and settles which mode it may run in. Stored
 * settings are made valid first; rangeNumbers then filters, cutRange trims its result, and
 * tenWordRule judges the count that is left. wordsOfRange turns the surviving numbers back into
 * records. Nothing is kept between calls.
 */
#include "app/quiz0/QuizRange.h"

#include "app/lib/wordMarks.h"

#include <algorithm>

namespace app::quiz0 {

namespace {

// A whole number from low to high, or nothing.
std::optional<int> wholeIn(std::optional<double> stored, int low, int high) {
    // The bounds are tested first, so a huge value never reaches the cast. 2.5 casts to 2, differs
    // and gives nothing.
    if (!stored || *stored < low || *stored > high || static_cast<int>(*stored) != *stored)
        return std::nullopt;
    return static_cast<int>(*stored);
}

} // namespace

int modeOf(std::optional<double> stored) {
    return wholeIn(stored, englishToChinese, familiarity).value_or(englishToChinese);
}

int colourOf(std::optional<double> stored) {
    return wholeIn(stored, 1, 5).value_or(1);
}

int nextColour(int colour) {
    return colour % 5 + 1;
}

bool colourKeeps(int colour, std::optional<int> mark) {
    switch (colour) {
    case 4:
        return !mark;
    case 5:
        // An empty mark also differs from 3, so unmarked words fit.
        return mark != 3;
    default:
        return mark == colour;
    }
}

std::vector<int> rangeNumbers(const WordList& showWords, const std::vector<int>& bookmarked,
                              const engine::Json& familiarityTable, const RangeFilters& filters) {
    std::vector<int> numbers;
    for (const WordRecord& word : showWords)
        numbers.push_back(word.Num);
    if (filters.bookmarks) {
        std::vector<int> kept;
        for (int number : bookmarked) {
            // The bookmark list drives the loop, so its order wins over that of showWords.
            if (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
                kept.push_back(number);
        }
        numbers = std::move(kept);
    }
    if (filters.familiarity) {
        std::erase_if(numbers, [&](int number) {
            return !colourKeeps(filters.colour, wordMarks::familiarityOf(familiarityTable, number));
        });
    }
    return numbers;
}

void cutRange(std::vector<int>& numbers, engine::Random& random) {
    while (numbers.size() > kQuizWords) {
        // The draw is used as a 1-based position: 1 drops the first number.
        const int drop = random.integer(static_cast<int>(numbers.size()));
        numbers.erase(numbers.begin() + (drop - 1));
    }
}

ModeChoice tenWordRule(std::size_t words, int mode) {
    if (words >= kTranslationMinimum)
        return {true, mode};
    const bool translation = mode == englishToChinese || mode == chineseToEnglish;
    return {false, translation ? spelling : mode};
}

std::string_view gameSceneOf(int mode) {
    switch (mode) {
    case spelling:
        return "gameplay1";
    case familiarity:
        return "gameplayMemory";
    default:
        return "gameplay";
    }
}

WordList wordsOfRange(const std::vector<int>& numbers, const WordList& book) {
    WordList words;
    for (int number : numbers) {
        // Word numbers start at 1: number 1 is book[0].
        if (number >= 1 && number <= static_cast<int>(book.size()))
            words.push_back(book[static_cast<std::size_t>(number - 1)]);
    }
    return words;
}

} // namespace app::quiz0
