/*
 * Draws one equal tab per entry of kTabs across a width of 320, each a coloured button with a
 * white label, and lays a translucent mark over the selected one. The release handlers hold copies
 * of the tab number, the selection and the scene name, so apart from the context they need nothing
 * from the call that built them.
 */
#include "app/lib/view/toolbar.h"

#include "app/lib/toolbarTabs.h"
#include "engine/widgets/Button.h"

#include <string>

namespace app::toolbar {

void addToolbar(AppContext& context, int selected, const engine::Group& parent) {
    const AppState& state = context.state;
    auto& display = context.runtime.display();
    // Four tabs are 80 wide each, with centres at 40, 120, 200 and 280.
    const double width = 320.0 / static_cast<double>(kTabs.size());
    const double height = 30 * state.ipadScale + 10;
    // The lower edge 10 below the line the screens keep free beneath.
    const double y = 480 - state.bottomHeight + 10 - height / 2;
    for (int tab = 1; tab <= static_cast<int>(kTabs.size()); ++tab) {
        // Tabs are numbered from 1, like `selected`, while the array starts at 0.
        const Tab& entry = kTabs[static_cast<std::size_t>(tab - 1)];
        const double x = width * tab - width / 2;
        engine::ButtonOptions options;
        options.id = "tab" + std::to_string(tab);
        options.x = x;
        options.y = y;
        options.width = width;
        options.height = height;
        options.shape = engine::ButtonShape::rect;
        options.fillColor = {state.rgb1, state.rgb2, state.rgb3, 1};
        options.fillColorOver = {state.rgb1 * 0.8, state.rgb2 * 0.8, state.rgb3 * 0.8, 1};
        options.onRelease = [&context, tab, selected, scene = entry.scene](const engine::ButtonEvent&) {
            context.runtime.print(std::to_string(tab));
            // The tap is printed either way, but the selected tab goes nowhere, so the current
            // scene is not entered again.
            if (tab != selected)
                context.runtime.scenes().gotoScene(std::string(scene));
        };
        engine::newButton(context.runtime, parent, options);

        engine::TextOptions label;
        label.text = std::string(entry.label);
        label.x = x;
        label.y = y - 5;
        label.fontSize = 15;
        label.align = engine::TextAlign::center;
        display.newText(parent, label).setFillColor(engine::Color::grey(1));

        // Added after the button and label so that it covers both. A `selected` outside the tab
        // range draws no mark and leaves every tab able to navigate.
        if (tab == selected) {
            engine::DisplayObject mark = display.newRect(parent, x, y, width - 1, height);
            mark.setFillColor(engine::Color::grey(1, 0.4));
        }
    }
}

} // namespace app::toolbar
