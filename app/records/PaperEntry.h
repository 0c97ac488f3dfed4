#pragma once

#include "engine/TableStore.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// One row of the paper list `ccc`.
struct PaperEntry {
    std::optional<std::string> A{};     // row text, "<year> 年考古題"
    std::optional<std::string> B{};     // subject
    std::optional<std::string> C{};     // bank name
    std::optional<std::string> P{};     // paper key, "<bank code>_<year>"
    std::optional<std::string> Title{}; // quiz label, "<year>年 "
    std::optional<std::string> path{};  // user banks: the bank id or share code
    std::optional<std::string> code{};  // user banks: the share code

    engine::Json toJson() const;
    // Nothing when the value is not a JSON object.
    static std::optional<PaperEntry> fromJson(const engine::Json& json);
};

using PaperList = std::vector<PaperEntry>;

} // namespace app
