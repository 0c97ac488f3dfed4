/*
 * Provides the covering rectangle, the touch blocker and the button that menus are put together
 * from. Touch listeners here return true in every phase, which ends the event at that object; a
 * panel over a backdrop needs swallowTouches, or touches on it would fall through and run the
 * backdrop's callback.
 */
#include "app/lib/view/backdrop.h"

#include "app/Theme.h"
#include "engine/widgets/Button.h"

namespace app {

engine::DisplayObject addBackdrop(AppContext& context, const engine::Group& group, engine::Color color,
                                  std::function<void()> onEnded) {
    const ContentSettings& content = context.config.content;
    // Placed by its centre, hence the halves: content of 320 by 480 is centred at 160, 240.
    engine::DisplayObject backdrop = context.runtime.display().newRect(
        group, content.width / 2, content.height / 2, content.width, content.height);
    backdrop.setFillColor(color);
    backdrop.addTouchListener([onEnded = std::move(onEnded)](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended && onEnded)
            onEnded();
        return true;
    });
    return backdrop;
}

void swallowTouches(const engine::DisplayObject& object) {
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
}

engine::Button menuBtn(AppContext& context, std::string_view label, double x, double y, double width,
                       double height, std::function<void()> onRelease, const engine::Group& group) {
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height * context.s();
    options.shape = engine::ButtonShape::roundedRect;
    options.cornerRadius = 8;
    // The colour is chosen when the button is made, so a later change of theme needs a new button.
    options.fillColor = isDark(context.state) ? engine::Color::grey(0.3) : themeColor(context.state);
    options.fillColorOver = engine::Color::grey(0.4);
    options.label = std::string(label);
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = 16;
    options.labelColor = engine::Color::grey(1);
    options.labelColorOver = engine::Color::grey(1);
    // Called without a check, so callers must pass a real function; an empty one would throw at
    // the press.
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    return engine::newButton(context.runtime, group, options);
}

} // namespace app
