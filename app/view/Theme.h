#pragma once

#include "app/AppState.h"
#include "engine/display/Color.h"

#include <cmath>
#include <optional>

namespace app {

inline constexpr double kLightMainBgColor = 1;
inline constexpr double kDarkMainBgColor = 0.05;
// What the dark-mode key `page07_mode11` holds for the dark theme; 0 is the light one.
inline constexpr double kDarkModeOn = 0.95;

// `mainBgColor` from the dark-mode key as read: |1 - the value|, where any value other than the
// two the settings write counts as never set (light), so no stored value gives a grey between.
inline double mainBgColorOf(std::optional<double> darkMode) {
    return std::abs(1 - (darkMode == kDarkModeOn ? kDarkModeOn : 0));
}

// Every reader takes a `mainBgColor` below 0.5 as the dark theme.
inline bool isDarkTheme(double mainBgColor) {
    return mainBgColor < 0.5;
}

inline bool isDark(const AppState& state) {
    return isDarkTheme(state.mainBgColor);
}

// The default background of every view for a `mainBgColor`.
inline engine::Color themeBackground(double mainBgColor) {
    return mainBgColor > 0.5 ? engine::Color::grey(mainBgColor) : engine::Color::bytes(25, 28, 40);
}

inline engine::Color themeColor(const AppState& state, double alpha = 1) {
    return {state.rgb1, state.rgb2, state.rgb3, alpha};
}

// The title bar in the dark theme, whatever the theme colour.
inline const engine::Color kDarkBarColor = engine::Color::bytes(37, 53, 78);

} // namespace app
