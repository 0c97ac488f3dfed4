/*
 * Checks that no shipped bank is without papers and that question ids are present and unique
 * within a subject.
 */
#include "support/ShippedBanks.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

TEST(ShippedBanks, EveryBankHasPapersAndEveryQuestionAnIdOfItsOwn) {
    // Outlives the callbacks, so an id repeated in another bank with the same select0 fails too.
    std::map<std::string, std::set<std::string>> idsBySubject;
    forEachShippedBank([&](const app::AppState& state, const app::PaperQuestions& papers) {
        EXPECT_FALSE(state.ccc.empty()) << state.select0 << " " << state.select1;
        auto& ids = idsBySubject[state.select0];
        for (const auto& row : state.ccc)
            for (const auto& record : papers.at(*row.P)) {
                // A failure returns from this callback only, before the id is dereferenced below.
                ASSERT_TRUE(record->N && !record->N->empty()) << *row.P;
                EXPECT_TRUE(ids.insert(std::string(*record->N)).second)
                    << state.select0 << " repeats " << *record->N;
            }
    });
}

} // namespace
