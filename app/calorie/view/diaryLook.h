#pragma once

#include "app/view/AppContext.h"
#include "engine/display/Color.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string_view>

namespace app {

// The calorie diary's own dark look, the same in both themes.
inline const engine::Color kDiaryBackground = engine::Color::bytes(40, 40, 40);
inline const engine::Color kDiaryBarColor = engine::Color::bytes(24, 24, 24);
inline const engine::Color kDiaryPanelColor = engine::Color::grey(0.14); // dialogs, menus and panels
inline const engine::Color kDiaryTextColor = engine::Color::grey(1);
inline const engine::Color kDiaryNoteColor = engine::Color::grey(0.6);

// Sets `goldColor`, the colour of the diary's values, when it is not set yet.
void setGoldColor(AppState& state);
engine::Color goldColor(const AppState& state);

// The background and the title bar with the title in white bold 16, centred, made smaller while
// it is wider than 200 units. Returns the title.
engine::Text addDiaryTopBar(AppContext& context, std::string_view title, const engine::Group& group);

// A text of the diary; anchorX 0 puts its left end at x, 1 its right end.
engine::Text addDiaryText(AppContext& context, const engine::Group& group, std::string_view text, double x,
                          double y, double fontSize, engine::Color color, double anchorX = 0.5);

// The scrolling list below the title bar, down to the room kept free at the bottom.
engine::ScrollView addDiaryList(AppContext& context, const engine::Group& group);

// Makes the text smaller, down to half its size, while it is wider than `width`.
void fitWidth(const engine::Text& text, double width);

// An outlined rounded row in a scrolling list, handing a drag of more than 10 units to the list;
// height times s.
engine::Button addDiaryRow(AppContext& context, const engine::ScrollView& list, double x, double y,
                           double width, double height, std::function<void()> onRelease,
                           std::string_view label = {});

// A button `id` of the title bar: an image or a label over a nearly transparent rectangle.
engine::Button addBarButton(AppContext& context, const engine::Group& group, std::string_view id, double x,
                            double width, std::string_view picture, std::string_view label,
                            std::function<void()> onRelease);

} // namespace app
