/*
 * Checks how many options a question record offers and in what order they are shown. An order is a
 * list of 1-based option numbers: optionCount sets its length, optionSequence makes it from the
 * settings and a seeded random source, and isOrderOf judges whether the result is a permutation.
 * Shuffled orders are tested over many seeds for properties rather than for one fixed result.
 */
#include "app/quiz/optionSequence.h"

#include "Records.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using app::OptionSequence;

const app::OptionOrderSettings kShuffled{false, true};
const app::OptionOrderSettings kInOrder{false, false};
const app::OptionOrderSettings kBrowse{true, true};

// An option present with empty text still counts, so A and B both "" give 2. A gap ends the run:
// with D absent, E is ignored and the count is 3. The last case skips N, which these records use
// for the question's id, so O and P are not reached and the count is 13.
TEST(OptionSequence, OptionsRunFromAUpToTheFirstAbsentLetter) {
    struct Case {
        const char* json;
        int count;
    };
    const Case cases[] = {
        {R"({"N":"1"})", 0},
        {R"({"A":"1","B":"2","C":"3","E":"5"})", 3},
        {R"({"A":"","B":""})", 2},
        {R"({"A":"a","B":"b","C":"c","D":"d","E":"e","F":"f","G":"g","H":"h","I":"i","J":"j","K":"k","L":"l",
             "M":"m","O":"o","P":"p"})",
         13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(app::optionCount(*record(c.json)), c.count);
    }
}

TEST(OptionSequence, StoredOrderUnlessShufflingIsOnOutsideBrowseMode) {
    auto question = record(R"({"A":"a","B":"b","C":"c","D":"d","E":"e"})");
    engine::Random random(7);
    EXPECT_EQ(app::optionSequence(*question, kInOrder, random), (OptionSequence{1, 2, 3, 4, 5}));
    EXPECT_EQ(app::optionSequence(*question, kBrowse, random), (OptionSequence{1, 2, 3, 4, 5}));

    // One seed may happen to give the stored order, so a change is required somewhere in the 20
    // seeds, not in each.
    bool moved = false;
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random seeded(static_cast<std::uint64_t>(seed));
        auto sequence = app::optionSequence(*question, kShuffled, seeded);
        EXPECT_TRUE(app::isOrderOf(sequence, 5));
        moved = moved || sequence != OptionSequence{1, 2, 3, 4, 5};
        engine::Random again(static_cast<std::uint64_t>(seed));
        EXPECT_EQ(app::optionSequence(*question, kShuffled, again), sequence) << "a seed gives one order";
    }
    EXPECT_TRUE(moved);
}

// The wording of the last option decides what may move. "以上皆是" pins that option while those before
// it still shuffle; "以上選項皆非" freezes the whole order.
TEST(OptionSequence, LastOptionMarksHoldTheirPlace) {
    struct Case {
        const char* json;
        bool wholeOrderKept;
    };
    const Case cases[] = {
        {R"({"A":"a","B":"b","C":"c","D":"以上皆是"})", false},
        {R"({"A":"a","B":"b","C":"c","D":"以上選項皆非"})", true},
        {R"({"A":"a","B":"b","C":"c","D":"d","E":"以上皆非"})", false},
        {R"({"A":"a","B":"b","C":"c","D":"前述選項皆對"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto question = record(c.json);
        const int count = app::optionCount(*question);
        OptionSequence stored(static_cast<std::size_t>(count));
        std::iota(stored.begin(), stored.end(), 1);
        bool restMoved = false;
        for (int seed = 0; seed < 30; ++seed) {
            engine::Random random(static_cast<std::uint64_t>(seed));
            auto sequence = app::optionSequence(*question, kShuffled, random);
            // This has to stop the test on failure, because back() below needs a sequence that is
            // not empty.
            ASSERT_TRUE(app::isOrderOf(sequence, count));
            EXPECT_EQ(sequence.back(), count);
            if (c.wholeOrderKept) {
                EXPECT_EQ(sequence, stored);
            }
            restMoved = restMoved || sequence != stored;
        }
        // Checked both ways: a frozen order must not change under any of the 30 seeds, and a
        // merely pinned last option must leave the others free to move.
        EXPECT_EQ(restMoved, !c.wholeOrderKept);
    }
}

// A question without options still gets an entry, an empty one, so sequences keep the same indexes
// as the questions.
TEST(OptionSequence, ThirteenOptionsAndNoneAtAll) {
    auto many = record(R"({"A":"a","B":"b","C":"c","D":"d","E":"e","F":"f","G":"g","H":"h","I":"i","J":"j",
                           "K":"k","L":"l","M":"m"})");
    auto none = record(R"({"N":"x","RR":"model"})");
    engine::Random random(3);
    auto sequences = app::optionSequences({many, none}, kShuffled, random);
    ASSERT_EQ(sequences.size(), 2u);
    EXPECT_TRUE(app::isOrderOf(sequences[0], 13));
    EXPECT_TRUE(sequences[1].empty());
}

// A valid order holds each number from 1 to the count once. {1, 1, 2} has the right length but
// repeats, and {0, 1, 2} fails because numbering starts at 1.
TEST(OptionSequence, OrdersOfOptions) {
    EXPECT_TRUE(app::isOrderOf({}, 0));
    EXPECT_TRUE(app::isOrderOf({3, 1, 2}, 3));
    EXPECT_FALSE(app::isOrderOf({1, 1, 2}, 3));
    EXPECT_FALSE(app::isOrderOf({1, 2}, 3));
    EXPECT_FALSE(app::isOrderOf({1, 2, 4}, 3));
    EXPECT_FALSE(app::isOrderOf({0, 1, 2}, 3));
}

} // namespace
