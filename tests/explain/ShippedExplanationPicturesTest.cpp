/*
 * Checks that the explanation pictures in the resource folder belong to questions of the shipped
 * banks. shippedIds() goes through subjects, their banks and their papers with the app's own
 * loader and collects the ids. The test then cuts the suffix off each picture's name and looks up
 * the rest.
 */
#include "app/lib/inputData.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

// Every id of the shipped banks, as the quiz sees it.
std::set<std::string> shippedIds() {
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    engine::KeyStore keys(documents);
    engine::Console console([](std::string_view) {});
    app::AppState state;
    app::mainInfo(state, keys);
    const auto texts = app::embeddedBankTexts();
    std::set<std::string> ids;
    for (const auto& subject : state.editionRecord.input_titleText) {
        state.select0 = subject;
        state.bookList.clear();
        for (const auto& bank : state.editionRecord.input_level0ccc)
            if (bank.B == subject)
                state.bookList.push_back(bank);
        for (std::size_t i = 0; i < state.bookList.size(); ++i) {
            // select11 is a one-based position in bookList, so index 0 is stored as 1.
            state.select11 = static_cast<int>(i + 1);
            state.select1 = *state.bookList[i].C;
            for (const auto& [paper, records] : app::examinationQuestions(state, keys, texts, console))
                for (const auto& record : records)
                    ids.insert(record->N.value_or(""));
        }
    }
    return ids;
}

// An explanation picture named after no shipped question would never be shown.
TEST(ShippedExplanationPictures, EachBelongsToAShippedQuestion) {
    const auto ids = shippedIds();
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELTRANO_RESOURCE_DIR "/dataImage")) {
        const std::string name = entry.path().stem().string();
        const auto suffix = name.rfind("_DDD");
        // The suffix must end the name: 12_DDD gives the id 12, while 12_DDD2 is skipped because 2
        // + 4 is not 7.
        if (suffix == std::string::npos || suffix + 4 != name.size())
            continue;
        ++pictures;
        EXPECT_TRUE(ids.count(name.substr(0, suffix))) << entry.path().filename();
    }
    // Without this check an empty folder would pass.
    EXPECT_GT(pictures, 0) << "no explanation picture shipped";
}

} // namespace
