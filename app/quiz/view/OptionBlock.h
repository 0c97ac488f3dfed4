#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/widgets/Button.h"

#include <map>
#include <vector>

namespace app {

// The marks the answer check sets on option rows.
enum class OptionMark { selection, rightRow, wrongRow, rightIcon, wrongIcon };

// One option's row, named by its stored index.
struct OptionRow {
    int storedIndex = 0;
    engine::Group group;
    engine::Text text;
    engine::Button button;
    double height = 0;
    double textCentre = 0; // y of the text's centre inside the row
    engine::DisplayObject selectionMark;
};

// What the option block leaves for the answer check and the explanation.
struct OptionBlock {
    double top = 0;    // the top line
    double bottom = 0; // the bottom of the last row shown (the top line without options)
    std::map<int, OptionRow> rows;
    std::vector<engine::Button> buttons; // in stored order; empty: no option block

    bool empty() const { return buttons.empty(); }
};

} // namespace app
