/*
 * Works out, without drawing, which items of a list are locked and where each one stands.
 * layOutGrid() prices the items, splits them into open and locked, and hands each non-empty group
 * to layOutRun(), which appends to the shared grid and returns the bottom from which the next
 * group is placed. The small functions turn the menu's number, the stored icon value and the theme
 * colour into a list or an item index.
 */
#include "app/UI_setting1/ChooserGrid.h"

#include "app/lib/starTotal.h"

#include <cmath>

namespace app::UI_setting1 {

namespace {

constexpr int kIcons = 31;
constexpr double kTopMargin = 12;    // times s
constexpr double kCaptionGap = 18;   // panel bottom to caption, times s
constexpr double kCaptionRoom = 14;  // caption to the next panel, times s
constexpr double kBottomMargin = 12; // times s

// The count 35 must match the length of themePalette(), because the scene looks colours up by item
// index.
const ChooserList kColours{"主題顏色", "待解鎖顏色", 35, kFreeColours, 9};
const ChooserList kIconList{"星星圖示", "待解鎖圖示", kIcons, 1, 9.5};

// Lays the items out in rows under `top` behind one panel; returns the panel's bottom.
double layOutRun(std::vector<GridItem> run, double top, double s, ChooserGrid& grid) {
    // Rounds up: 7 items give (7 + 4) / 5 = 2 rows and, at s = 1, a panel 154 high with row
    // centres 46 and 108 below its top.
    const int rows = (static_cast<int>(run.size()) + kColumns - 1) / kColumns;
    const double height = (kRowPitch * rows + kCapHeight) * s;
    // The rows sit in the middle of the panel, as far from its top as from its bottom.
    const double firstRow = top + (kCapHeight / 2 + kRowPitch / 2) * s;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // Columns spread evenly about 160: column 0 lands at 45.2, column 4 at 274.8.
        run[i].x = 160 + (column - (kColumns - 1) / 2.0) * kColumnPitch;
        run[i].y = firstRow + row * kRowPitch * s;
        grid.items.push_back(run[i]);
    }
    grid.panels.push_back({top, height});
    return top + height;
}

} // namespace

ChooserMode chooserMode(int UI_settingSelect) {
    return UI_settingSelect == 2 ? ChooserMode::icon : ChooserMode::colour;
}

const ChooserList& chooserList(ChooserMode mode) {
    return mode == ChooserMode::icon ? kIconList : kColours;
}

std::string iconFile(int index) {
    return "images/star" + std::to_string(2 * index - 1) + ".png";
}

std::optional<int> chosenColour(const std::vector<ThemeColour>& palette, ThemeColour current) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (palette[i] == current)
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::optional<int> chosenIcon(std::optional<double> starType) {
    // A stored 0 gives icon 1 and 30 gives icon 31; a missing, negative, fractional or larger
    // value gives no mark.
    if (!starType || *starType != std::floor(*starType) || *starType < 0 || *starType >= kIcons)
        return std::nullopt;
    return static_cast<int>(*starType) + 1;
}

ChooserGrid layOutGrid(const ChooserList& list, const EditionRecord& edition, double comparedTotal,
                       double s) {
    std::vector<GridItem> open;
    std::vector<GridItem> locked;
    for (int index = 1; index <= list.count; ++index) {
        GridItem item;
        item.index = index;
        item.price = unlockThreshold(edition, index, list.freeCount);
        item.locked = comparedTotal < item.price;
        (item.locked ? locked : open).push_back(item);
    }
    // At s = 1 with 5 of the 35 colours open, the first panel runs from 12 to 104, the caption
    // sits at 122, the locked panel runs from 136 to 538 and the height is 550.
    ChooserGrid grid;
    double bottom = kTopMargin * s;
    if (!open.empty())
        bottom = layOutRun(std::move(open), bottom, s, grid);
    if (!locked.empty()) {
        grid.captionY = bottom + kCaptionGap * s;
        bottom = layOutRun(std::move(locked), *grid.captionY + kCaptionRoom * s, s, grid);
    }
    grid.height = bottom + kBottomMargin * s;
    return grid;
}

} // namespace app::UI_setting1
