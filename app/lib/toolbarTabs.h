#pragma once

#include <array>
#include <string_view>

namespace app::toolbar {

// A tab of the vocabulary screens' tab bar and the scene it goes to.
struct Tab {
    std::string_view label;
    std::string_view scene;
};

inline constexpr std::array<Tab, 4> kTabs = {{
    {"單字", "level0"},
    {"考古題", "more"},
    {"搜尋", "dic"},
    {"測驗", "dicOnline"},
}};

} // namespace app::toolbar
