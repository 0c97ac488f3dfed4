#pragma once

#include "app/lib/inputData.h"
#include "support/TempFolder.h"

#include <map>
#include <string>
#include <vector>

// A documents folder, an app state of this edition and small bank texts by file name.
class InputDataFixture {
  public:
    InputDataFixture() : documents(folder.path()), keys(documents) { app::mainInfo(state, keys); }

    // Chooses a subject and a bank; the bank row carries the given code.
    void choose(const std::string& subject, const std::string& bank, const std::string& code) {
        state.select0 = subject;
        state.select1 = bank;
        state.bookList = {app::BankEntry{.B = subject, .C = bank, .P = "other"},
                          app::BankEntry{.B = subject, .C = bank, .P = code}};
        state.select11 = 2;
    }

    app::PaperQuestions load() {
        app::BankTextSource source = [this](std::string_view name) -> std::optional<app::BankText> {
            auto found = texts.find(std::string(name));
            if (found == texts.end())
                return std::nullopt;
            return app::BankText{found->second, false, lasting};
        };
        engine::Console console([this](std::string_view line) { printed.emplace_back(line); });
        return app::examinationQuestions(state, keys, source, console);
    }

    // The ids of all papers, in paper order.
    std::vector<std::string> ids(const app::PaperQuestions& papers) const {
        std::vector<std::string> all;
        for (const auto& row : state.ccc)
            for (const auto& record : papers.at(*row.P))
                all.push_back(record->N.value_or("-"));
        return all;
    }

    std::vector<std::string> paperKeys() const {
        std::vector<std::string> keys;
        for (const auto& row : state.ccc)
            keys.push_back(*row.P);
        return keys;
    }

    TempFolder folder;
    engine::DocumentsFolder documents;
    engine::KeyStore keys;
    app::AppState state;
    std::map<std::string, std::string> texts;
    bool lasting = false; // the texts stay as they are for the run, as the compiled-in ones do
    std::vector<std::string> printed;
};
