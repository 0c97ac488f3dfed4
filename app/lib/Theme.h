#pragma once

#include "app/AppState.h"
#include "engine/display/Color.h"

namespace app {

// Every reader takes a background grey below 0.5 as the dark theme.
inline bool isDark(const AppState& state) {
    return state.mainBgColor < 0.5;
}

inline engine::Color themeColor(const AppState& state, double alpha = 1) {
    return {state.rgb1, state.rgb2, state.rgb3, alpha};
}

// The title bar in the dark theme, whatever the theme colour.
inline const engine::Color kDarkBarColor = engine::Color::bytes(37, 53, 78);

} // namespace app
