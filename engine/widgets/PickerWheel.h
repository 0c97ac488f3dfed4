#pragma once

#include "engine/display/DisplayObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;
struct PickerState;

struct PickerWheelOptions {
    double x = 160; // centre
    double top = 0;
    double width = 320;
    std::vector<std::string> labels;
    int startIndex = 1; // 1 for the first label
    double fontSize = 14;
    double rowHeight = 32;
    int visibleRows = 5; // the middle one is the chosen row
    TextAlign align = TextAlign::center;
    Color labelColor{0, 0, 0, 1};
    Color backgroundColor{1, 1, 1, 1};
};

// A wheel of one column of labels. Dragging turns it; when the finger lifts it settles on the
// row nearest the middle band, and a tap on a row turns that row into the band.
class PickerWheel : public Group {
  public:
    PickerWheel() = default;

    int selectedIndex() const; // 1-based; 0 when there are no labels
    std::string value() const;
    void selectIndex(int index) const;

  private:
    friend PickerWheel newPickerWheel(Runtime& runtime, const Group& parent,
                                      const PickerWheelOptions& options);
    PickerWheel(std::shared_ptr<Node> node, std::shared_ptr<PickerState> state);

    std::shared_ptr<PickerState> state_;
};

PickerWheel newPickerWheel(Runtime& runtime, const Group& parent, const PickerWheelOptions& options);

} // namespace engine
