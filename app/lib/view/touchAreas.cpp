/*
 * Builds shapes whose main job is catching touches: a backdrop, a blocking listener for an
 * existing object, and a barely visible button. The two listeners return true, which marks a touch
 * as handled and keeps it from whatever lies beneath.
 */
#include "app/lib/view/touchAreas.h"

namespace app {

engine::DisplayObject addBackdrop(AppContext& context, const engine::Group& group, engine::Color color,
                                  std::function<void()> onEnded) {
    const ContentSettings& content = context.config.content;
    engine::DisplayObject backdrop = context.runtime.display().newRect(
        group, content.width / 2, content.height / 2, content.width, content.height);
    backdrop.setFillColor(color);
    backdrop.addTouchListener([onEnded = std::move(onEnded)](const engine::TouchEvent& event) {
        // The default onEnded is empty and is skipped; the touch is taken all the same, in every
        // phase.
        if (event.phase == engine::TouchPhase::ended && onEnded)
            onEnded();
        return true;
    });
    return backdrop;
}

void swallowTouches(const engine::DisplayObject& object) {
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
}

engine::Button addTapArea(AppContext& context, const engine::Group& group, std::string_view id, double x,
                          double y, double width, double height, engine::Color under,
                          std::function<void()> onRelease) {
    engine::ButtonOptions options;
    options.id = std::string(id);
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = {under.r, under.g, under.b, 0.01};
    // The inverse of `under` at low alpha: white ground darkens slightly when pressed, black
    // ground lightens.
    options.fillColorOver = {1 - under.r, 1 - under.g, 1 - under.b, 0.1};
    // onRelease must hold a function, because it is called without a test and an empty
    // std::function throws.
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    return engine::newButton(context.runtime, group, options);
}

} // namespace app
