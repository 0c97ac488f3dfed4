/*
 * Finds drawn objects in the engine's display tree and turns taps, holds, drags and key presses
 * into calls on an input path. Searches walk the tree from the stage and describe each match as a
 * snapshot: its box, its combined alpha and whether it can be seen. A tap by text picks the last
 * drawn visible match and touches the centre of its box. Gestures share a counter that gives each
 * its own touch id, and they let the app settle between touches so that the next one meets the
 * result of the last.
 */
#include "hosts/test/Driver.h"

#include "engine/display/Node.h"
#include "hosts/test/EngineInput.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace testhost {

using engine::DisplayObject;
using engine::TouchPhase;

namespace {

// Starts at the object itself, so its own mask counts as well as those of its groups. The point is
// converted afresh for each mask, which is given in the local coordinates of the object that
// carries it.
bool insideAncestorMasks(const DisplayObject& object, engine::Point content) {
    for (DisplayObject up = object; up; up = up.parent()) {
        const auto& mask = up.state().mask;
        if (!mask) {
            continue;
        }
        const engine::Point local = up.contentToLocal(content);
        // The mask is centred on its x and y. With x 0, width 100 and xScale 0.5 the half width is
        // 25: a local x of 25 is inside, 26 is not. The absolute scale lets a mirrored mask work
        // the same.
        if (std::abs(local.x - mask->x) > mask->width * std::abs(mask->xScale) / 2 ||
            std::abs(local.y - mask->y) > mask->height * std::abs(mask->yScale) / 2) {
            return false;
        }
    }
    return true;
}

// Returns a view into the argument, so that text must outlive the result. For " Pay\n" the first
// kept index is 1 and the last 3, which gives length 3; text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// Partly on the screen is enough, but a box that only touches the edge, such as one with xMax 0,
// is off it.
bool isOnScreen(const engine::Bounds& box) {
    return !box.empty && box.xMax > 0 && box.xMin < engine::kContentWidth && box.yMax > 0 &&
           box.yMin < engine::kContentHeight;
}

// The last drawn (topmost) of the objects that has the flag set.
std::optional<FoundObject> topmostOf(const std::vector<FoundObject>& all, bool FoundObject::*flag) {
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it).*flag) {
            return *it;
        }
    }
    return std::nullopt;
}

} // namespace

// input_ is not null from here on, so the other methods call it unchecked. The runtime is held by
// reference and must outlive the Driver.
Driver::Driver(engine::Runtime& runtime, std::shared_ptr<InputPath> input)
    : runtime_(runtime), input_(input ? std::move(input) : std::make_shared<EngineInput>(runtime)) {}

FoundObject Driver::describe(const DisplayObject& object) const {
    FoundObject found;
    found.object = object;
    found.text = object.state().text;
    const engine::Bounds box = object.contentBounds();
    found.x = box.center().x;
    found.y = box.center().y;
    found.width = box.width();
    found.height = box.height();
    found.fill = object.fillColor();
    // Alpha multiplies up the tree: 0.5 in a group of 0.1 gives 0.05, which is still visible but
    // under kSeenAlpha and so not seen.
    double alpha = 1;
    bool visible = !object.isRemoved();
    for (DisplayObject up = object; up; up = up.parent()) {
        alpha *= up.alpha();
        visible = visible && up.isVisible();
    }
    found.alpha = alpha;
    // Masks are tested at the centre of the box alone, the point a tap would hit; an object whose
    // centre is masked out counts as hidden even if an edge shows.
    found.visible = visible && alpha > 0 && insideAncestorMasks(object, {found.x, found.y});
    found.seen = found.visible && alpha >= kSeenAlpha && isOnScreen(box);
    return found;
}

// Adds a parent before its children and the children in their stored order. That is the drawing
// order topmostOf() relies on when it searches from the back.
template <typename Match> std::vector<FoundObject> Driver::collect(Match match) const {
    std::vector<FoundObject> found;
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& object) {
        if (match(object)) {
            found.push_back(describe(object));
        }
        for (const auto& child : object.node()->children) {
            walk(DisplayObject(child));
        }
    };
    walk(runtime_.display().stage());
    return found;
}

std::vector<FoundObject> Driver::findText(std::string_view text) const {
    return collect(
        [text](const DisplayObject& o) { return o.kind() == engine::Kind::text && o.state().text == text; });
}

// An empty id finds nothing, rather than every object whose id is empty.
std::vector<FoundObject> Driver::findId(std::string_view id) const {
    return collect([id](const DisplayObject& o) { return !id.empty() && o.id() == id; });
}

std::optional<FoundObject> Driver::topmostVisibleText(std::string_view text) const {
    return topmostOf(findText(text), &FoundObject::visible);
}

// Only the object's text is trimmed. The argument must come without blanks at its ends, or nothing
// matches.
std::optional<FoundObject> Driver::topmostSeenText(std::string_view text) const {
    return topmostOf(collect([text](const DisplayObject& o) {
                         return o.kind() == engine::Kind::text && trimmed(o.state().text) == text;
                     }),
                     &FoundObject::seen);
}

std::vector<std::string> Driver::textsWhere(bool FoundObject::*flag) const {
    std::vector<std::string> texts;
    for (const FoundObject& found :
         collect([](const DisplayObject& o) { return o.kind() == engine::Kind::text; })) {
        if (found.*flag) {
            texts.push_back(found.text);
        }
    }
    return texts;
}

std::vector<std::string> Driver::visibleTexts() const {
    return textsWhere(&FoundObject::visible);
}

std::vector<std::string> Driver::seenTexts() const {
    return textsWhere(&FoundObject::seen);
}

void Driver::tapAt(double x, double y) {
    const int id = nextTouchId_++;
    input_->touch(TouchPhase::began, x, y, id);
    runUntilIdle();
    input_->touch(TouchPhase::ended, x, y, id);
    runUntilIdle();
}

// True means that the touch was sent, not that anything reacted to it. Text too faint to count as
// seen can still be tapped.
bool Driver::tap(std::string_view text) {
    const auto found = topmostVisibleText(text);
    if (!found) {
        return false;
    }
    tapAt(found->x, found->y);
    return true;
}

// Only a removed object is refused; a hidden one is still touched at its centre.
bool Driver::tap(const DisplayObject& object) {
    if (object.isRemoved()) {
        return false;
    }
    const FoundObject found = describe(object);
    tapAt(found.x, found.y);
    return true;
}

void Driver::pressAndHold(double x, double y, double ms) {
    const int id = nextTouchId_++;
    input_->touch(TouchPhase::began, x, y, id);
    advance(ms);
    input_->touch(TouchPhase::ended, x, y, id);
    runUntilIdle();
}

bool Driver::pressAndHold(std::string_view text, double ms) {
    const auto found = topmostVisibleText(text);
    if (!found) {
        return false;
    }
    pressAndHold(found->x, found->y, ms);
    return true;
}

// From x 0 to 100 in 200 ms with 4 steps, it waits 50 ms before each move and goes to 25, 50, 75
// and 100. The lower bound on steps keeps the divisions below from dividing by zero.
void Driver::drag(double x1, double y1, double x2, double y2, double ms, int steps) {
    steps = std::max(1, steps);
    const int id = nextTouchId_++;
    input_->touch(TouchPhase::began, x1, y1, id);
    runUntilIdle();
    for (int step = 1; step <= steps; ++step) {
        advance(ms / steps);
        const double t = static_cast<double>(step) / steps;
        input_->touch(TouchPhase::moved, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, id);
        runUntilIdle();
    }
    input_->touch(TouchPhase::ended, x2, y2, id);
    runUntilIdle();
}

// Settling is left to the input path: WindowInput, for one, settles within its pressKey because
// only then does it know whether the app left.
bool Driver::pressKey(std::string_view keyName) {
    return input_->pressKey(keyName);
}

} // namespace testhost
