/*
 * Loads every embedded bank the way a selection in the app would: for each subject the book list
 * is rebuilt, each bank in it is selected in turn, and its papers are looked up from the rows left
 * in the state. A bank without papers, a question without an id or an id repeated within a subject
 * fails the test.
 */
#include "app/lib/inputData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(ShippedBanks, EveryBankHasPapersAndEveryQuestionAnIdOfItsOwn) {
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    engine::KeyStore keys(documents);
    engine::Console console([](std::string_view) {});
    app::AppState state;
    app::mainInfo(state, keys);
    const auto texts = app::embeddedBankTexts();

    for (const auto& subject : state.editionRecord.input_titleText) {
        state.select0 = subject;
        state.bookList.clear();
        for (const auto& bank : state.editionRecord.input_level0ccc)
            if (bank.B == subject)
                state.bookList.push_back(bank);
        // Created anew for each subject, so ids must differ across all banks of one subject but
        // may recur in another.
        std::set<std::string> ids;
        for (std::size_t i = 0; i < state.bookList.size(); ++i) {
            // The selection counts from one: index 0 is stored as 1.
            state.select11 = static_cast<int>(i + 1);
            state.select1 = *state.bookList[i].C;
            auto papers = app::examinationQuestions(state, keys, texts, console);
            EXPECT_FALSE(state.ccc.empty()) << subject << " " << state.select1;
            for (const auto& row : state.ccc)
                for (const auto& record : papers.at(*row.P)) {
                    ASSERT_TRUE(record->N && !record->N->empty()) << *row.P;
                    EXPECT_TRUE(ids.insert(*record->N).second) << subject << " repeats " << *record->N;
                }
        }
    }
}

} // namespace
