#include "hosts/test/Driver.h"

#include "engine/display/Node.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace testhost {

using engine::DisplayObject;
using engine::TouchPhase;

namespace {

bool insideAncestorMasks(const DisplayObject& object, engine::Point content) {
    for (DisplayObject up = object; up; up = up.parent()) {
        const auto& mask = up.state().mask;
        if (!mask) {
            continue;
        }
        const engine::Point local = up.contentToLocal(content);
        if (std::abs(local.x - mask->x) > mask->width * std::abs(mask->xScale) / 2 ||
            std::abs(local.y - mask->y) > mask->height * std::abs(mask->yScale) / 2) {
            return false;
        }
    }
    return true;
}

} // namespace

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
    double alpha = 1;
    bool visible = !object.isRemoved();
    for (DisplayObject up = object; up; up = up.parent()) {
        alpha *= up.alpha();
        visible = visible && up.isVisible();
    }
    found.alpha = alpha;
    found.visible = visible && alpha > 0 && insideAncestorMasks(object, {found.x, found.y});
    return found;
}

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

std::vector<FoundObject> Driver::findId(std::string_view id) const {
    return collect([id](const DisplayObject& o) { return !id.empty() && o.id() == id; });
}

std::optional<FoundObject> Driver::topmostVisibleText(std::string_view text) const {
    auto all = findText(text);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->visible) {
            return *it;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Driver::visibleTexts() const {
    std::vector<std::string> texts;
    for (const FoundObject& found :
         collect([](const DisplayObject& o) { return o.kind() == engine::Kind::text; })) {
        if (found.visible) {
            texts.push_back(found.text);
        }
    }
    return texts;
}

void Driver::tapAt(double x, double y) {
    const int id = nextTouchId_++;
    auto& touch = runtime_.touch();
    touch.post(TouchPhase::began, x, y, id);
    runUntilIdle();
    touch.post(TouchPhase::ended, x, y, id);
    runUntilIdle();
}

bool Driver::tap(std::string_view text) {
    const auto found = topmostVisibleText(text);
    if (!found) {
        return false;
    }
    tapAt(found->x, found->y);
    return true;
}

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
    auto& touch = runtime_.touch();
    touch.post(TouchPhase::began, x, y, id);
    advance(ms);
    touch.post(TouchPhase::ended, x, y, id);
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

void Driver::drag(double x1, double y1, double x2, double y2, double ms, int steps) {
    steps = std::max(1, steps);
    const int id = nextTouchId_++;
    auto& touch = runtime_.touch();
    touch.post(TouchPhase::began, x1, y1, id);
    runUntilIdle();
    for (int step = 1; step <= steps; ++step) {
        advance(ms / steps);
        const double t = static_cast<double>(step) / steps;
        touch.post(TouchPhase::moved, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, id);
        runUntilIdle();
    }
    touch.post(TouchPhase::ended, x2, y2, id);
    runUntilIdle();
}

bool Driver::pressKey(std::string_view keyName) {
    auto& events = runtime_.appEvents();
    events.dispatchKey({std::string(keyName), "down"});
    runUntilIdle();
    const bool consumed = events.dispatchKey({std::string(keyName), "up"});
    runUntilIdle();
    return consumed;
}

} // namespace testhost
