#pragma once

#include "app/AppState.h"
#include "app/lib/BankText.h"
#include "app/lib/inputData.h"
#include "bankgen/BankTexts.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <string_view>

// The 社會 bank grown: its earlier years' text made by bankgen with the given number of records
// (3,000 are about 1.5 MB, the full size), the other texts compiled in. Every text lasts for the
// run and carries simdjson's padding, as the compiled-in ones do.
inline std::string_view grownSocietyText(int records) {
    // Each text with simdjson's padding after its end.
    static std::map<int, std::pair<std::string, std::size_t>> texts;
    auto& [bytes, size] = texts[records];
    if (bytes.empty()) {
        bankgen::Generator generator(2);
        bytes = bankgen::bankText(bankgen::societyEarlier(generator, records));
        size = bytes.size();
        bytes.append(64, '\0');
    }
    return std::string_view(bytes.data(), size);
}

inline app::BankTextSource grownSociety(int records) {
    const std::string_view text = grownSocietyText(records);
    return
        [text, embedded = app::embeddedBankTexts()](std::string_view name) -> std::optional<app::BankText> {
            if (name == "society_earlier.json")
                return app::BankText{text, true, true};
            return embedded(name);
        };
}

// 社會 單選題 chosen, as the home scene leaves the state: the bank that keeps every record of the
// earlier years, so the whole text is made into records.
inline void chooseSocietySingleChoice(app::AppState& state, const engine::KeyStore& keys) {
    app::mainInfo(state, keys);
    state.select0 = "社會";
    state.select1 = "單選題";
    state.bookList = {app::BankEntry{.B = "社會", .C = "單選題", .P = "society1"}};
    state.select11 = 1;
}
