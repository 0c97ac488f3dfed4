#pragma once

#include "app/lib/inputData.h"
#include "support/TempFolder.h"

#include <functional>

// Loads the papers of every bank of every subject of the shipped edition, as the paper list does,
// and hands each bank's result to `visit` with the state that `examinationQuestions` left.
inline void forEachShippedBank(
    const std::function<void(const app::AppState& state, const app::PaperQuestions& papers)>& visit) {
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
        for (std::size_t i = 0; i < state.bookList.size(); ++i) {
            state.select11 = static_cast<int>(i + 1);
            state.select1 = *state.bookList[i].C;
            const auto papers = app::examinationQuestions(state, keys, texts, console);
            visit(state, papers);
        }
    }
}
