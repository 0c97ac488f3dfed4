#pragma once

#include "engine/widgets/ScrollView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

struct TableState;

struct RowOptions {
    double height = 40; // 0 allowed: the row takes no room and no touch
    Color rowColor{1, 1, 1, 1};
    Color rowColorOver{0.8, 0.8, 0.8, 1};
    std::optional<Color> lineColor; // a separator across the row's bottom; none without
};

// What a touch on a row did. Each touch gives at most one action: "tap" (lifted before the
// press showed), "release" (lifted after "press"), "swipeLeft" or "swipeRight"; a touch that
// turns into a scroll gives "cancelled" after its "press", and no action.
enum class RowPhase { press, release, tap, swipeLeft, swipeRight, cancelled };

constexpr std::string_view phaseName(RowPhase phase) {
    switch (phase) {
    case RowPhase::press:
        return "press";
    case RowPhase::release:
        return "release";
    case RowPhase::tap:
        return "tap";
    case RowPhase::swipeLeft:
        return "swipeLeft";
    case RowPhase::swipeRight:
        return "swipeRight";
    case RowPhase::cancelled:
        return "cancelled";
    }
    return "";
}

struct RowRenderEvent {
    int index = 0; // 1 for the first row
    Group row;     // draw here; (0, 0) is the row's top left
    double width = 0;
    double height = 0;
};

struct RowTouchEvent {
    RowPhase phase = RowPhase::press;
    int index = 0;
    Group row;
    TouchEvent touch;
};

// How long a finger must rest on a row before it shows pressed.
inline constexpr double kRowPressDelayMs = 100;

struct TableViewOptions {
    ScrollViewOptions scroll;
    // Draws a row each time it comes into view (after the call that inserted or scrolled it).
    std::function<void(const RowRenderEvent&)> onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;
};

// A scroll view of rows. A row is drawn only while it is in view: it is made when it comes into
// view and dropped when it leaves, and drawn again when it comes back.
class TableView : public ScrollView {
  public:
    TableView() = default;

    void insertRow(const RowOptions& row) const;
    int numRows() const;
    void deleteAllRows() const;
    // Scrolls so that the row stands at the top of the view.
    void scrollToIndex(int index, double timeMs) const;
    // The drawn row, or an empty group while it is out of view.
    Group rowGroup(int index) const;
    // The row's top inside the content.
    double rowTop(int index) const;

  private:
    friend TableView newTableView(Runtime& runtime, const Group& parent, const TableViewOptions& options);
    TableView(const ScrollView& scroll, std::shared_ptr<TableState> table);

    std::shared_ptr<TableState> table_;
};

TableView newTableView(Runtime& runtime, const Group& parent, const TableViewOptions& options);

} // namespace engine
