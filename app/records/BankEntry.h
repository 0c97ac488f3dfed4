#pragma once

#include "engine/TableStore.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// One bank of the edition (a row of `input_level0ccc`, and of the home scene's `bookList`).
struct BankEntry {
    std::optional<std::string> B{}; // subject; in editions without financialMode which exam of the year
    std::optional<std::string> C{}; // bank name, the kind of question
    std::optional<std::string> P{}; // bank code: names the papers and the star file
    // Fields of other editions.
    std::optional<std::string> T{};        // subject of the row in the two-row home layout
    std::optional<int> A{};                // exam year
    std::optional<std::string> subtitle{}; // text under the bank name
    std::optional<std::string> Number{};   // text at the right of the row
    std::optional<std::string> version{};  // JSON key "版本"
    std::optional<std::string> number{};   // JSON key "編號": the bank number the bank search matches

    engine::Json toJson() const;
    // Nothing when the value is not a JSON object.
    static std::optional<BankEntry> fromJson(const engine::Json& json);
};

using BankList = std::vector<BankEntry>;

} // namespace app
