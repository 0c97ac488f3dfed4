/*
 * Fixes one look for the engine's button and leaves label, place, size and action to the caller.
 */
#include "app/lib/view/menuBtn.h"

#include "app/view/Theme.h"

namespace app {

engine::Button menuBtn(AppContext& context, std::string_view label, double x, double y, double width,
                       double height, std::function<void()> onRelease, const engine::Group& group) {
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    // Only the height is scaled by s; x, y, width and font size go in as given.
    options.height = height * context.s();
    options.shape = engine::ButtonShape::roundedRect;
    options.cornerRadius = 8;
    options.fillColor = isDark(context.state) ? engine::Color::grey(0.3) : themeColor(context.state);
    options.fillColorOver = engine::Color::grey(0.4);
    options.label = std::string(label);
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = 16;
    options.labelColor = engine::Color::grey(1);
    options.labelColorOver = engine::Color::grey(1);
    // The event is dropped, since callers take no argument. onRelease must not be empty: calling
    // an empty std::function throws.
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    return engine::newButton(context.runtime, group, options);
}

} // namespace app
