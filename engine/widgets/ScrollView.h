#pragma once

#include "engine/display/Display.h"
#include "engine/touch/TouchEvent.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Runtime;
struct ScrollState;

// How much of its speed a flung list keeps per frame (60 frames a second).
inline constexpr double kDefaultFriction = 0.972;

struct ScrollViewOptions {
    double left = 0;
    double top = 0;
    double width = kContentWidth;
    double height = kContentHeight;
    std::optional<Color> backgroundColor; // none: transparent
    double friction = kDefaultFriction;
    // The height of the scrollable content; the content's own extent when that reaches further.
    double scrollHeight = 0;
    // Every touch event the view handles, in its phases.
    std::function<void(const TouchEvent&)> listener;
};

// A vertically scrolling view that clips its content to its box. The content position is the
// content's y inside the view: 0 at the top, negative once scrolled down. A drag moves the
// content and a fling goes on with friction; positions set from code are applied as given, and
// replacing the content keeps the position.
class ScrollView : public Group {
  public:
    using Listener = std::function<void(const TouchEvent&)>;

    ScrollView() = default;

    // The group that scrolls; put the view's objects in here.
    Group content() const;
    void insert(const DisplayObject& object) const;

    double contentPosition() const;
    // At once, stopping any motion.
    void setContentPosition(double y) const;
    // Over the time (at once when it is 0 or less).
    void scrollToPosition(double y, double timeMs) const;
    void scrollToTop(double timeMs) const { scrollToPosition(0, timeMs); }
    // After the content was replaced: a position beyond the new content's end (or above its top)
    // moves to that end at once, so the view never shows only the empty space past it.
    void keepWithinContent() const;

    double viewWidth() const;
    double viewHeight() const;
    double scrollHeight() const;
    void setScrollHeight(double height) const;
    void setFriction(double friction) const;
    void setListener(Listener listener) const;

    // Takes over a touch in progress (a control inside hands a drag over, or a swipe ends in an
    // empty view): the control hears "cancelled" and the rest of the touch scrolls this view.
    void takeFocus(const TouchEvent& event) const;

  protected:
    ScrollView(std::shared_ptr<Node> node, std::shared_ptr<ScrollState> state);
    const std::shared_ptr<ScrollState>& scrollState() const { return scroll_; }

  private:
    friend ScrollView newScrollView(Runtime& runtime, const Group& parent, const ScrollViewOptions& options);

    std::shared_ptr<ScrollState> scroll_;
};

ScrollView newScrollView(Runtime& runtime, const Group& parent, const ScrollViewOptions& options);

} // namespace engine
