#pragma once

#include "engine/display/Color.h"

namespace app {

inline constexpr double kLightMainBgColor = 1;
inline constexpr double kDarkMainBgColor = 0.05;

// Every reader takes a `mainBgColor` below 0.5 as the dark theme.
inline bool isDarkTheme(double mainBgColor) {
    return mainBgColor < 0.5;
}

// The default background of every view for a `mainBgColor`.
inline engine::Color themeBackground(double mainBgColor) {
    return mainBgColor > 0.5 ? engine::Color::grey(mainBgColor) : engine::Color::bytes(25, 28, 40);
}

} // namespace app
