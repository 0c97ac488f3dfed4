/*
 * Checks the seeded random source and the table shuffle built on it. Fixed seeds make the draws
 * repeatable, so one generator can predict what another does and the statistical checks give the
 * same result on each run. The shuffle is tried both on JSON values, where a wrong type is
 * reported through the console, and on plain vectors.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Random, IntegersStayInRangeCoverItAndRepeatForASeed) {
    engine::Random random(7);
    std::set<int> seen;
    // With six values, 2000 draws leave practically no chance that one of them fails to turn up.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.integer(6);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.integer(1), 1);
    // An upper bound of 0 leaves no valid range, and the answer is still 1.
    EXPECT_EQ(random.integer(0), 1);
    EXPECT_EQ(random.integer(5, 5), 5);

    engine::Random a(42);
    engine::Random b(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.integer(1000), b.integer(1000));
    }
}

TEST(Random, ShuffleIsFisherYatesFromTheLastElementDown) {
    engine::Random random(3);
    // The same seed gives the same draws, but replay predicts the shuffle only while it asks for
    // the same bounds in the same order.
    engine::Random replay(3);
    engine::Json table = engine::Json::array({"A", "B", "C", "D", "E"});
    std::vector<std::string> expected{"A", "B", "C", "D", "E"};
    engine::Console console([](std::string_view) {});
    ASSERT_TRUE(engine::shuffleTable(table, random, console));
    // The same draws by hand: position i (1-based, from the last) swaps with integer(i).
    for (int i = 5; i >= 2; --i) {
        // For i = 5, index 4 swaps with an index from 0 to 4. Position 1 needs no draw, as it
        // could only swap with itself.
        std::swap(expected[static_cast<std::size_t>(i - 1)],
                  expected[static_cast<std::size_t>(replay.integer(i) - 1)]);
    }
    EXPECT_EQ(table, engine::Json(expected));

    std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8};
    engine::shuffleTable(numbers, random);
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Random, ShuffleOfSomethingElseWarnsAndGivesFalse) {
    std::vector<std::string> lines;
    engine::Console console([&](std::string_view line) { lines.emplace_back(line); });
    engine::Random random(1);
    for (engine::Json value :
         {engine::Json(), engine::Json("text"), engine::Json(3), engine::Json::object()}) {
        const engine::Json before = value;
        EXPECT_FALSE(engine::shuffleTable(value, random, console));
        EXPECT_EQ(value, before);
    }
    EXPECT_EQ(lines, std::vector<std::string>(4, "WARNING: shuffleTable() function expects a table"));
    // An empty array is still a table, so the answer is true although there is nothing to move.
    engine::Json empty = engine::Json::array();
    EXPECT_TRUE(engine::shuffleTable(empty, random, console));
}

TEST(Random, ShuffleGivesEveryOrderAlike) {
    engine::Random random(11);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> items{1, 2, 3};
        engine::shuffleTable(items, random);
        ++counts[items];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // Three items have six orders, so 6000 shuffles should give about 1000 each. The standard
        // deviation is near 29, which makes 150 a margin of about five deviations.
        EXPECT_NEAR(count, 1000, 150);
    }
}

} // namespace
