/*
 * Builds a modal list of actions for one meal and reports the one chosen. Backdrop, heading, panel
 * and buttons share one group, so removing that group closes the menu from either route. The
 * function returns at once; the callbacks keep their own copies of the group handle and of the
 * choice handler.
 */
#include "app/calorie1/view/mealMenu.h"

#include "app/calorie/view/diaryLook.h"
#include "app/lib/view/touchAreas.h"

#include <array>
#include <memory>

namespace app {

namespace {

struct MenuItem {
    MealAction action;
    std::string_view label;
};

// The index sets the place from the top, and the action is passed on unchanged to the caller.
constexpr std::array<MenuItem, 4> kItems = {{
    {MealAction::kcal, "修改熱量"},
    {MealAction::name, "修改名稱"},
    {MealAction::note, "增加備註"},
    {MealAction::remove, "刪除餐點"},
}};
constexpr double kHeadingY = 120;
constexpr double kFirstItemY = 185;
constexpr double kItemPitch = 52;
constexpr double kItemWidth = 200;
constexpr double kItemHeight = 40;

} // namespace

void mealMenu(AppContext& context, const engine::Group& parent, std::string_view heading,
              std::function<void(MealAction)> onChoose) {
    auto& display = context.runtime.display();
    engine::NativeControls& native = context.runtime.native();
    const double s = context.s();
    const double x = context.config.content.centreX;
    engine::Group menu = display.newGroup(parent);
    // The group is captured by value, as this function has returned by the time a touch ends.
    addBackdrop(context, menu, engine::Color::grey(0.05), [menu, &native] {
        menu.removeSelf();
        native.clearKeyboardFocus();
    });
    addDiaryText(context, menu, heading, x, kHeadingY * s, 18, goldColor(context.state));

    // At s = 1 four items give 52 * 4 + 12 = 220. The panel's top is 185 - 26 - 6 = 153 and its
    // centre 263, which leaves 12 above the first button and below the last.
    const double panelHeight = (kItemPitch * static_cast<double>(kItems.size()) + 12) * s;
    engine::DisplayObject panel = display.newRoundedRect(
        menu, x, (kFirstItemY - kItemPitch / 2 - 6) * s + panelHeight / 2, kItemWidth + 24, panelHeight, 10);
    panel.setFillColor(kDiaryPanelColor);
    // Without this, a touch between two buttons would reach the backdrop and close the menu.
    swallowTouches(panel);

    // Shared by the buttons' callbacks, so the handler is held once and lives as long as one of
    // them does.
    auto choose = std::make_shared<std::function<void(MealAction)>>(std::move(onChoose));
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        engine::ButtonOptions options;
        options.x = x;
        options.y = (kFirstItemY + kItemPitch * static_cast<double>(i)) * s;
        options.width = kItemWidth;
        options.height = kItemHeight * s;
        options.shape = engine::ButtonShape::roundedRect;
        options.cornerRadius = 8;
        options.fillColor = engine::Color::grey(0.22);
        options.fillColorOver = engine::Color::grey(0.4);
        options.label = std::string(kItems[i].label);
        options.font = std::string(engine::kSystemFontBold);
        options.fontSize = 16;
        options.labelColor = kDiaryTextColor;
        options.labelColorOver = kDiaryTextColor;
        // The menu goes first, so whatever the action opens is not shown beneath it.
        options.onRelease = [menu, choose, action = kItems[i].action](const engine::ButtonEvent&) {
            menu.removeSelf();
            (*choose)(action);
        };
        engine::newButton(context.runtime, menu, options);
    }
}

} // namespace app
