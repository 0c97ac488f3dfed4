#pragma once

#include "app/UI_setting1/themePalette.h"
#include "app/config/EditionRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::UI_setting1 {

// Which list the chooser shows, by `UI_settingSelect`: 2 the star icons, anything else the
// theme colours.
enum class ChooserMode { colour, icon };
ChooserMode chooserMode(int UI_settingSelect);

// One list of unlockable items.
struct ChooserList {
    std::string_view title;
    std::string_view lockedCaption; // above the locked items
    int count = 0;
    int freeCount = 0;    // items at the head that cost nothing
    double priceSize = 0; // font size of the prices
};
const ChooserList& chooserList(ChooserMode mode);

// Star icon i (from 1) is stored as i − 1 and drawn from images/star<2i − 1>.png.
std::string iconFile(int index);

// The item that carries the mark: the colour equal to the theme colour in every component, or
// the icon whose stored value `starType` reads as; nothing when none is.
std::optional<int> chosenColour(const std::vector<ThemeColour>& palette, ThemeColour current);
std::optional<int> chosenIcon(std::optional<double> starType);

// Where one item of the grid stands, in the list's content units.
struct GridItem {
    int index = 0; // from 1
    bool locked = false;
    double price = 0; // the total it unlocks at
    double x = 0;
    double y = 0;
};

// A panel behind a run of rows: from the top of its top cap down to the bottom of its bottom cap.
struct GridPanel {
    double top = 0;
    double height = 0;
};

// The grid: the unlocked items row by row in index order, then, under the caption, the locked
// ones in rows of their own; a panel behind each of the two runs that has items.
struct ChooserGrid {
    std::vector<GridItem> items;
    std::optional<double> captionY; // when any item is locked
    std::vector<GridPanel> panels;
    double height = 0; // of the whole content
};

inline constexpr int kColumns = 5;
inline constexpr double kColumnPitch = 57.4;
inline constexpr double kRowPitch = 62;  // times s
inline constexpr double kCapHeight = 30; // times s
inline constexpr double kPanelWidth = 300;

// An item is locked while the compared total is below its price.
ChooserGrid layOutGrid(const ChooserList& list, const EditionRecord& edition, double comparedTotal, double s);

} // namespace app::UI_setting1
