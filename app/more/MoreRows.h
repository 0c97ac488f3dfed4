#pragma once

#include <array>
#include <string_view>

namespace app::more {

// One row of the other-functions menu: its label, the scene it opens, the word bank it hands to
// `pastExam0` (0 for none) and whether a tap ticks.
struct MoreRow {
    std::string_view label;
    std::string_view scene;
    int selectType = 0;
    bool sound = false;
};

inline constexpr std::array<MoreRow, 7> kMoreRows = {{
    {"學測字彙題庫", "pastExam0", 1, true},
    {"指考字彙題庫", "pastExam0", 2, true},
    {"統測字彙題庫", "pastExam0", 3, true},
    {"單字查詢", "dic", 0, true},
    {"線上字典", "dicOnline", 0, true},
    {"意見回饋", "forms", 0, false},
    {"設定顏色", "setting", 0, false},
}};

} // namespace app::more
