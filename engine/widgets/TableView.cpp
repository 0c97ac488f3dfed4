/*
 * Shows a long list by keeping data for all rows but display objects only for those in view.
 * Scrolling and insertRow() ask for a layout, which runs later from the loop, renders rows that
 * came into view and drops those that left. Touches come in through the scroll view's row hooks:
 * began() picks a row and starts the press delay, then cancel() or ended() closes the touch. Row
 * numbers start at 1 and 0 means no row, so vector accesses subtract 1.
 */
#include "engine/widgets/TableView.h"

#include "engine/Runtime.h"
#include "engine/widgets/ScrollState.h"

#include <algorithm>

namespace engine {

struct TableState {
    // The group is empty while the row is not drawn, and layout() uses that to tell what to render
    // or drop.
    struct Row {
        RowOptions options;
        double top = 0;
        Group group;
        DisplayObject background;
    };

    Runtime* runtime = nullptr;
    std::weak_ptr<ScrollState> scroll;
    std::function<void(const RowRenderEvent&)> onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;
    std::vector<Row> rows;
    bool layoutPending = false;

    int touched = 0; // the row under the current touch, 0 for none
    bool pressShown = false;
    TimerId pressTimer = 0;

    // Relies on rows being stacked in order without gaps: heights of 40 and 60 give tops of 0 and
    // 40 and a bottom of 100.
    double bottom() const { return rows.empty() ? 0 : rows.back().top + rows.back().options.height; }
    void scheduleLayout(const std::shared_ptr<TableState>& self);
    void layout();
    void render(int index);
    void drop(Row& row);
    int rowAt(const TouchEvent& event) const;
    void tell(RowPhase phase, const TouchEvent& event);
    void highlight(bool on);
    void began(const std::shared_ptr<TableState>& self, const TouchEvent& event);
    void cancel();
    void ended(const TouchEvent& event, bool sideways);
};

// Requests made before the posted layout runs are merged, so ten rows inserted in one handler cost
// one pass.
void TableState::scheduleLayout(const std::shared_ptr<TableState>& self) {
    if (layoutPending) {
        return;
    }
    layoutPending = true;
    std::weak_ptr<TableState> weak = self;
    // Rows are drawn after the running handler, as a screen draws them on its next frame.
    runtime->loop().post([weak] {
        if (auto live = weak.lock()) {
            // Cleared before the layout, so that a row handler which inserts rows or scrolls can
            // ask for another pass.
            live->layoutPending = false;
            live->layout();
        }
    });
}

void TableState::drop(Row& row) {
    if (row.group) {
        row.group.removeSelf();
        row.group = {};
        row.background = {};
    }
}

void TableState::render(int index) {
    const auto view = scroll.lock();
    Row& row = rows[static_cast<std::size_t>(index - 1)];
    Display& display = runtime->display();
    row.group = display.newGroup(view->content);
    row.group.setY(row.top);
    const double width = view->width;
    const double height = row.options.height;
    row.background = display.newRect(row.group, width / 2, height / 2, width, height);
    row.background.setFillColor(row.options.rowColor);
    if (row.options.lineColor) {
        Line line = display.newLine(row.group, 0, height, width, height);
        line.setStrokeColor(*row.options.lineColor);
    }
    // The handler runs last because it may insert rows, which can move the storage that the row
    // reference points into.
    if (onRowRender) {
        const auto told = onRowRender;
        told(RowRenderEvent{index, row.group, width, height});
    }
}

void TableState::layout() {
    const auto view = scroll.lock();
    if (!view || view->content.isRemoved()) {
        return;
    }
    // The position is negative when scrolled down: -100 in a view 400 high shows 100 to 500. A row
    // that just touches either edge counts as in view.
    const double visibleTop = -view->position();
    const double visibleBottom = visibleTop + view->height;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        const bool inView = row.top <= visibleBottom && row.top + row.options.height >= visibleTop;
        if (inView && !row.group) {
            render(static_cast<int>(i) + 1);
        } else if (!inView && row.group) {
            // Cancelled before the drop, while the row's group still exists for the handler and
            // its background can be recoloured.
            if (touched == static_cast<int>(i) + 1) {
                cancel();
            }
            drop(row);
        }
    }
}

int TableState::rowAt(const TouchEvent& event) const {
    const auto view = scroll.lock();
    if (!view) {
        return 0;
    }
    const double y = view->content.contentToLocal(Point{event.x, event.y}).y;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The top edge belongs to the row and the bottom edge to the next: with two rows of 40, a
        // y of 40 is row 2.
        if (y >= rows[i].top && y < rows[i].top + rows[i].options.height) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void TableState::tell(RowPhase phase, const TouchEvent& event) {
    if (touched == 0 || !onRowTouch) {
        return;
    }
    const auto told = onRowTouch;
    told(RowTouchEvent{phase, touched, rows[static_cast<std::size_t>(touched - 1)].group, event});
}

void TableState::highlight(bool on) {
    if (touched == 0) {
        return;
    }
    Row& row = rows[static_cast<std::size_t>(touched - 1)];
    if (row.background) {
        row.background.setFillColor(on ? row.options.rowColorOver : row.options.rowColor);
    }
}

void TableState::began(const std::shared_ptr<TableState>& self, const TouchEvent& event) {
    // Closes a touch still open, so that its press timer is not lost when the id is overwritten.
    cancel();
    touched = rowAt(event);
    if (touched == 0) {
        return;
    }
    std::weak_ptr<TableState> weak = self;
    TimerOptions options;
    options.owner = DisplayObject(scroll.lock()->view.lock()).lifetime();
    // The press shows only after the delay, so a quick tap or the start of a scroll does not flash
    // the row.
    pressTimer = runtime->timers().performWithDelay(
        kRowPressDelayMs,
        [weak, event](const TimerEvent&) {
            auto live = weak.lock();
            if (!live || live->touched == 0) {
                return;
            }
            // The timer has fired, so its id is cleared to keep cancel() and ended() from
            // cancelling it.
            live->pressTimer = 0;
            live->pressShown = true;
            live->highlight(true);
            live->tell(RowPhase::press, event);
        },
        options);
}

void TableState::cancel() {
    if (pressTimer != 0) {
        runtime->timers().cancel(pressTimer);
        pressTimer = 0;
    }
    // The handler hears of a cancel only if it heard of the press. The event made here carries
    // just the phase; its other fields keep their defaults.
    if (touched != 0 && pressShown) {
        highlight(false);
        TouchEvent event;
        event.phase = TouchPhase::cancelled;
        tell(RowPhase::cancelled, event);
    }
    // Cleared after the calls above, which need it to find the row. A second cancel() then does
    // nothing.
    touched = 0;
    pressShown = false;
}

void TableState::ended(const TouchEvent& event, bool sideways) {
    if (touched == 0) {
        return;
    }
    if (pressTimer != 0) {
        runtime->timers().cancel(pressTimer);
        pressTimer = 0;
    }
    highlight(false);
    // A touch lifted before the delay is a tap, a later one a release. A sideways move overrides
    // both, even when it ends over another row: from x 200 to 150 is a swipe left.
    RowPhase action = pressShown ? RowPhase::release : RowPhase::tap;
    if (sideways) {
        action = event.x < event.xStart ? RowPhase::swipeLeft : RowPhase::swipeRight;
    } else if (rowAt(event) != touched) {
        action = RowPhase::cancelled; // lifted off the row
    }
    tell(action, event);
    touched = 0;
    pressShown = false;
}

TableView::TableView(const ScrollView& scroll, std::shared_ptr<TableState> table)
    : ScrollView(scroll), table_(std::move(table)) {}

TableView newTableView(Runtime& runtime, const Group& parent, const TableViewOptions& options) {
    ScrollView scroll = newScrollView(runtime, parent, options.scroll);
    auto table = std::make_shared<TableState>();
    table->runtime = &runtime;
    table->onRowRender = options.onRowRender;
    table->onRowTouch = options.onRowTouch;
    TableView view(scroll, table);
    // The scroll state (owned by the view's listener) owns the table state through its hooks.
    ScrollState& state = *view.scrollState();
    // The table refers back weakly, since the scroll state's hooks hold the table and would
    // otherwise form a cycle.
    table->scroll = view.scrollState();
    state.rows.began = [table](const TouchEvent& event) { table->began(table, event); };
    state.rows.cancel = [table] { table->cancel(); };
    state.rows.ended = [table](const TouchEvent& event, bool sideways) { table->ended(event, sideways); };
    std::weak_ptr<TableState> weak = table;
    state.moved = [weak] {
        if (auto live = weak.lock()) {
            live->scheduleLayout(live);
        }
    };
    return view;
}

void TableView::insertRow(const RowOptions& row) const {
    if (!table_ || isRemoved()) {
        return;
    }
    const double top = table_->bottom();
    table_->rows.push_back({row, top, {}, {}});
    if (auto state = scrollState()) {
        // Undrawn rows add nothing to the content's extent, so the height is set from the row
        // data; 20 rows of 50 give 1000. A larger height that was already set stays.
        state->scrollHeight = std::max(state->scrollHeight, table_->bottom());
    }
    table_->scheduleLayout(table_);
}

int TableView::numRows() const {
    return table_ ? static_cast<int>(table_->rows.size()) : 0;
}

void TableView::deleteAllRows() const {
    if (!table_) {
        return;
    }
    // Must come before the rows are cleared, because it looks up the touched row by index.
    table_->cancel();
    for (auto& row : table_->rows) {
        table_->drop(row);
    }
    table_->rows.clear();
    if (auto state = scrollState()) {
        // The scroll position stays as it was, so rows added next appear at the same offset;
        // keepWithinContent() corrects it if they are too short.
        state->scrollHeight = 0;
    }
}

double TableView::rowTop(int index) const {
    if (!table_ || index < 1 || index > numRows()) {
        return 0;
    }
    return table_->rows[static_cast<std::size_t>(index - 1)].top;
}

void TableView::scrollToIndex(int index, double timeMs) const {
    if (index >= 1 && index <= numRows()) {
        // A row top of 300 becomes position -300. It is not clamped, so a row near the end can
        // leave empty space below it.
        scrollToPosition(-rowTop(index), timeMs);
    }
}

// Also empty for a valid row that is out of view or still waiting for its layout.
Group TableView::rowGroup(int index) const {
    if (!table_ || index < 1 || index > numRows()) {
        return {};
    }
    return table_->rows[static_cast<std::size_t>(index - 1)].group;
}

} // namespace engine
