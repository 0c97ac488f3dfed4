/*
 * Checks how a list is put in order of its SE rank and which ranks cost a question its place, with
 * records built from JSON and results compared by the ids they keep.
 */
#include "app/lib/quizlist/orderByRank.h"

#include "lib/quizlist/Questions.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderByRank, SortsByRankKeepingListOrderWithinARank) {
    auto list = questions({
        R"({"N":"three","SE":"3"})",
        R"({"N":"zero","SE":0})",
        R"({"N":"absent"})",
        R"({"N":"fifty","SE":50})",
        R"({"N":"textZero","SE":"0"})",
        R"({"N":"threeAgain","SE":3.0})",
    });
    auto ordered = app::orderByRank(list);
    // Zero, an absent SE and the text "0" tie at rank 0 and 3 ties with 3.0, so a sort that is not
    // stable would fail here.
    EXPECT_EQ(idsOf(ordered),
              (std::vector<std::string>{"zero", "absent", "textZero", "three", "threeAgain", "fifty"}));
    // Every kept question now bears its rank as a number.
    EXPECT_EQ(ordered[1]->toJson()["SE"], 0);
    EXPECT_EQ(ordered[3]->toJson()["SE"], 3);
}

TEST(OrderByRank, DropsRanksThatAreNoWholeNumberFromZeroToFifty) {
    auto list = questions({
        R"({"N":"kept","SE":1})", R"({"N":"51","SE":51})", R"({"N":"minus","SE":-1})",
        R"({"N":"half","SE":2.5})", R"({"N":"halfText","SE":"2.5"})", R"({"N":"x","SE":"x"})",
        R"({"N":"empty","SE":""})",
        R"({"N":"object","SE":{"v":1}})", // no rank the record can read counts as absent
    });
    EXPECT_EQ(idsOf(app::orderByRank(list)), (std::vector<std::string>{"object", "kept"}));
}

} // namespace
