/*
 * Tests the rules that turn the shown words into a quiz range, without a scene. rangeNumbers
 * filters by bookmarks and familiarity marks, cutRange drops random numbers from a long range, and
 * wordsOfRange turns numbers back into words. The remaining tests cover the choice of mode, its
 * scene, and the defaults for stored values that are out of range.
 */
#include "app/quiz0/QuizRange.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using app::quiz0::RangeFilters;
using engine::Json;

// The words keep the order of the given numbers, so a test can tell list order from numeric order.
app::WordList wordsNumbered(const std::vector<int>& numbers) {
    app::WordList words;
    for (int number : numbers)
        words.push_back({"w" + std::to_string(number), number});
    return words;
}

std::vector<int> upTo(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

TEST(QuizRange, FiltersNarrowTheRange) {
    // The shown order is not numeric on purpose. 50 is bookmarked and marked but not shown, so it
    // must not turn up in a result; 7 is shown and has no mark.
    const app::WordList shown = wordsNumbered({12, 1, 3, 4, 5, 9, 7});
    const std::vector<int> bookmarked = {9, 3, 50, 1};
    const Json marks = Json::parse(R"({"1": 1, "3": 2, "9": 2, "4": 3, "5": 3, "12": 1, "50": 2})");
    struct Case {
        RangeFilters filters;
        std::vector<int> range;
    };
    // Filters read as bookmarks, familiarity, colour. With both on, the bookmarks give 9, 3, 1 and
    // colour 2 then drops 1, whose mark is 1, which leaves {9, 3}.
    const std::vector<Case> cases = {
        {{false, false, 1}, {12, 1, 3, 4, 5, 9, 7}},
        {{true, false, 1}, {9, 3, 1}}, // in the order of the bookmarks
        {{false, true, 1}, {12, 1}},
        {{false, true, 2}, {3, 9}},
        {{false, true, 3}, {4, 5}},
        {{false, true, 4}, {7}},              // no mark
        {{false, true, 5}, {12, 1, 3, 9, 7}}, // all but 3
        {{true, true, 2}, {9, 3}},
        {{true, true, 3}, {}},
        {{true, true, 4}, {}},
        {{true, true, 5}, {9, 3, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::quiz0::rangeNumbers(shown, bookmarked, marks, c.filters), c.range)
            << c.filters.bookmarks << c.filters.familiarity << c.filters.colour;
}

TEST(QuizRange, WithoutMarkFilesTheFiltersKeepWhatHasNoMark) {
    const app::WordList shown = wordsNumbered({1, 2, 3});
    struct Case {
        RangeFilters filters;
        std::size_t kept;
    };
    // A word without a mark matches colour 4 and also 5, which shuts out mark 3 alone. Colours 1
    // to 3 need a mark, so they keep nothing.
    const std::vector<Case> cases = {
        {{true, false, 1}, 0}, {{false, true, 1}, 0}, {{false, true, 2}, 0},
        {{false, true, 3}, 0}, {{false, true, 4}, 3}, {{false, true, 5}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::quiz0::rangeNumbers(shown, {}, Json::object(), c.filters).size(), c.kept)
            << c.filters.bookmarks << c.filters.colour;
}

TEST(QuizRange, TheCutLeaves35InTheirOrder) {
    std::vector<int> first = upTo(50);
    engine::Random random(7);
    app::quiz0::cutRange(first, random);
    ASSERT_EQ(first.size(), 35u);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    // Equal numbers stand side by side in a sorted list, so comparing neighbours is enough to find
    // a repeat.
    EXPECT_EQ(std::adjacent_find(first.begin(), first.end()), first.end()) << "no number twice";

    std::vector<int> again = upTo(50);
    engine::Random same(7);
    app::quiz0::cutRange(again, same);
    EXPECT_EQ(again, first) << "a seed gives the same cut";

    std::vector<int> other = upTo(50);
    engine::Random otherSeed(8);
    app::quiz0::cutRange(other, otherSeed);
    EXPECT_NE(other, first);

    // Every number can go: over many cuts, each one is left out at some point.
    std::vector<int> leftOut(51, 0);
    // One generator runs through all 200 cuts, so they differ from each other. A cut drops 15 of
    // 50 numbers; with even chances, a number surviving every run is practically ruled out.
    engine::Random many(1);
    for (int run = 0; run < 200; ++run) {
        std::vector<int> numbers = upTo(50);
        app::quiz0::cutRange(numbers, many);
        for (int number = 1; number <= 50; ++number)
            if (!std::binary_search(numbers.begin(), numbers.end(), number))
                ++leftOut[static_cast<std::size_t>(number)];
    }
    // Index 0 stands for no number and stays zero, so the count starts at index 1.
    EXPECT_EQ(std::count(leftOut.begin() + 1, leftOut.end(), 0), 0);

    // 35 is the limit itself, and a range of that size passes unchanged.
    std::vector<int> few = upTo(35);
    app::quiz0::cutRange(few, random);
    EXPECT_EQ(few, upTo(35));
}

TEST(QuizRange, TheTenWordRule) {
    struct Case {
        std::size_t words;
        int mode;
        bool translation;
        int chosen;
    };
    // Below ten words, modes 1 and 2 turn into 3, while 3 and 4 stay as chosen. Ten words are
    // already enough: {10, 1} keeps mode 1.
    const std::vector<Case> cases = {
        {8, 1, false, 3}, {8, 2, false, 3}, {9, 3, false, 3}, {0, 4, false, 4},
        {10, 1, true, 1}, {10, 2, true, 2}, {40, 3, true, 3},
    };
    for (const Case& c : cases) {
        const auto choice = app::quiz0::tenWordRule(c.words, c.mode);
        EXPECT_EQ(choice.translationModes, c.translation) << c.words << " " << c.mode;
        EXPECT_EQ(choice.mode, c.chosen) << c.words << " " << c.mode;
    }
}

TEST(QuizRange, StoredValuesAndTheirScenes) {
    EXPECT_EQ(app::quiz0::modeOf(0), 1);
    EXPECT_EQ(app::quiz0::modeOf(4), 4);
    EXPECT_EQ(app::quiz0::modeOf(5), 1);
    EXPECT_EQ(app::quiz0::modeOf(std::nullopt), 1);
    EXPECT_EQ(app::quiz0::colourOf(0), 1);
    EXPECT_EQ(app::quiz0::colourOf(5), 5);
    // A fraction is not rounded: 2.5 falls back to 1, just as -1 does.
    EXPECT_EQ(app::quiz0::colourOf(2.5), 1);
    EXPECT_EQ(app::quiz0::colourOf(-1), 1);
    std::vector<int> cycle;
    for (int colour = 1, step = 0; step < 6; ++step, colour = app::quiz0::nextColour(colour))
        cycle.push_back(colour);
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 3, 4, 5, 1}));

    EXPECT_EQ(app::quiz0::gameSceneOf(1), "gameplay");
    EXPECT_EQ(app::quiz0::gameSceneOf(2), "gameplay");
    EXPECT_EQ(app::quiz0::gameSceneOf(3), "gameplay1");
    EXPECT_EQ(app::quiz0::gameSceneOf(4), "gameplayMemory");
}

TEST(QuizRange, TheRangesWordsComeFromTheBook) {
    const app::WordList book = wordsNumbered({1, 2, 3, 4});
    // The result follows the range's order, not the book's. 9 and 0 are not in the book and are
    // skipped, so four numbers give two words.
    const app::WordList words = app::quiz0::wordsOfRange({3, 1, 9, 0}, book);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].A, "w3");
    EXPECT_EQ(words[1].A, "w1");
}

} // namespace
