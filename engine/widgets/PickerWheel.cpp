/*
 * Builds a clipped column of text labels and turns touches into moves of that column, whose y
 * decides which row lies in the middle band. The touch listener and the PickerWheel handles share
 * one PickerState. A drag writes the column's y directly and leaves the selected index alone. The
 * end of the touch goes through select(), which sets the index and the y together again, so
 * selectedIndex() and value() still give the old row while the finger is down.
 */
#include "engine/widgets/PickerWheel.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct PickerState {
    Runtime* runtime = nullptr;
    std::weak_ptr<Node> view;
    Group column;
    int count = 0;
    double rowHeight = 32;
    double bandTop = 0; // the middle row's top inside the wheel
    int selected = 0;
    double startColumnY = 0;

    // Row tops lie at (index - 1) * rowHeight inside the column, so this y puts the row on the
    // band. With a band top of 64 and rows of 32, row 1 gives 64 and row 3 gives 0.
    double columnYFor(int index) const { return bandTop - (index - 1) * rowHeight; }
    int nearestIndex() const {
        // The inverse of columnYFor(), rounded to a whole row: with the same numbers a column y of
        // 10 gives 54 / 32 = 1.69, rounded to 2, so row 3. The clamp needs a count of at least 1.
        const int index = static_cast<int>(std::lround((bandTop - column.y()) / rowHeight)) + 1;
        return std::clamp(index, 1, count);
    }
    void select(int index) {
        // With no labels the index stays 0, which value() answers with an empty string.
        if (count == 0) {
            return;
        }
        selected = std::clamp(index, 1, count);
        column.setY(columnYFor(selected));
    }
    bool handle(const TouchEvent& event);
};

bool PickerState::handle(const TouchEvent& event) {
    const auto self = view.lock();
    // An empty wheel must stop here, because the clamps below would get a lower bound above the
    // upper one.
    if (!self || count == 0) {
        return true;
    }
    TouchInput& touch = runtime->touch();
    switch (event.phase) {
    case TouchPhase::began:
        touch.setFocus(event.id, DisplayObject(self));
        startColumnY = column.y();
        break;
    case TouchPhase::moved: {
        // Later rows need a smaller y, so the last row gives the lower bound.
        const double lowest = columnYFor(count);
        const double highest = columnYFor(1);
        column.setY(std::clamp(startColumnY + event.y - event.yStart, lowest, highest));
        break;
    }
    case TouchPhase::ended:
    case TouchPhase::cancelled: {
        if (touch.focusOf(event.id) == DisplayObject(self)) {
            touch.setFocus(event.id, {});
        }
        // Compares only the start and end points, so a drag that comes back to its start counts as
        // a tap.
        const bool tapped = std::hypot(event.x - event.xStart, event.y - event.yStart) <= kTapSlop;
        if (tapped && event.phase == TouchPhase::ended) {
            const double y = DisplayObject(self).contentToLocal(Point{event.x, event.y}).y;
            // Counts rows from the band, so the band's own row gives 0. A y of 140 gives floor(76
            // / 32) = 2 rows on; a y of 50 gives -1, where plain truncation would give 0.
            const int offset = static_cast<int>(std::floor((y - bandTop) / rowHeight));
            select(selected + offset);
        } else {
            select(nearestIndex());
        }
        break;
    }
    }
    return true;
}

PickerWheel::PickerWheel(std::shared_ptr<Node> node, std::shared_ptr<PickerState> state)
    : Group(std::move(node)), state_(std::move(state)) {}

PickerWheel newPickerWheel(Runtime& runtime, const Group& parent, const PickerWheelOptions& options) {
    Display& display = runtime.display();
    const int visible = std::max(1, options.visibleRows);
    const double height = visible * options.rowHeight;
    Group view = display.newGroup(parent);
    view.setPosition(options.x - options.width / 2, options.top);
    DisplayObject background = display.newRect(view, options.width / 2, height / 2, options.width, height);
    background.setFillColor(options.backgroundColor);
    MaskState clip;
    clip.width = options.width;
    clip.height = height;
    clip.x = options.width / 2;
    clip.y = height / 2;
    view.setMask(clip);

    auto state = std::make_shared<PickerState>();
    state->runtime = &runtime;
    // Held weakly because the view's listener owns the state; a shared pointer back would keep
    // both alive.
    state->view = view.node();
    state->column = display.newGroup(view);
    state->count = static_cast<int>(options.labels.size());
    state->rowHeight = options.rowHeight;
    // Integer division picks the middle row: 5 visible rows leave 2 above the band, and 4 also
    // leave 2.
    state->bandTop = (visible / 2) * options.rowHeight;
    const double textX = options.align == TextAlign::left    ? 10
                         : options.align == TextAlign::right ? options.width - 10
                                                             : options.width / 2;
    for (int i = 0; i < state->count; ++i) {
        TextOptions text;
        text.text = options.labels[static_cast<std::size_t>(i)];
        text.x = textX;
        text.y = (i + 0.5) * options.rowHeight;
        text.fontSize = options.fontSize;
        text.align = options.align;
        Text label = display.newText(state->column, text);
        label.setAnchorX(options.align == TextAlign::left ? 0 : options.align == TextAlign::right ? 1 : 0.5);
        label.setFillColor(options.labelColor);
    }
    // The band that marks the chosen row.
    for (const double y : {state->bandTop, state->bandTop + options.rowHeight}) {
        Line line = display.newLine(view, 0, y, options.width, y);
        line.setStrokeColor(Color::grey(0.7));
    }
    state->select(options.startIndex);
    view.addTouchListener([state](const TouchEvent& event) { return state->handle(event); });
    return PickerWheel(view.node(), std::move(state));
}

int PickerWheel::selectedIndex() const {
    return state_ ? state_->selected : 0;
}

std::string PickerWheel::value() const {
    if (!state_ || state_->selected == 0) {
        return {};
    }
    // The column must hold nothing but the labels, in order, since the row's index is used to find
    // its child.
    const Text label(state_->column.child(static_cast<std::size_t>(state_->selected - 1)).node());
    return label.text();
}

void PickerWheel::selectIndex(int index) const {
    if (state_ && !isRemoved()) {
        state_->select(index);
    }
}

} // namespace engine
