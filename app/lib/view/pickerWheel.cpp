/*
 * Shows a wheel of labels over a cover that catches touches, and hands on the chosen value at most
 * once. The cover's listener and the returned function share one commit step, guarded by whether
 * the wheel has been removed, so the second caller finds nothing to do.
 */
#include "app/lib/view/pickerWheel.h"

#include "app/view/Theme.h"
#include "engine/touch/TouchEvent.h"

#include <cmath>
#include <memory>

namespace app {

namespace {

// Only places the wheel's top edge; it is not passed to the wheel.
constexpr double kWheelHeight = 160;
constexpr double kRowHeight = 32;
constexpr double kFontSize = 14;

} // namespace

CommitWheel openPickerWheel(AppContext& context, std::vector<std::string> labels, int startIndex,
                            std::function<void(const std::string&)> onCommit) {
    AppState& state = context.state;
    engine::Runtime& runtime = context.runtime;
    const double width = context.config.content.width;
    const double height = context.config.content.height;

    // An empty parent puts both on the overlay layer, above every scene.
    engine::DisplayObject cover = runtime.display().newRect({}, width / 2, height / 2, width, height);
    cover.setFillColor(engine::Color::grey(0, 0.01));

    engine::PickerWheelOptions options;
    options.x = width / 2;
    options.width = width;
    options.top = height - kWheelHeight - state.bottomHeight;
    options.labels = std::move(labels);
    options.startIndex = startIndex;
    options.rowHeight = kRowHeight;
    options.fontSize = kFontSize;
    options.backgroundColor = themeBackground(state.mainBgColor);
    // The opposite of the background: 1 gives black labels, 0 gives white ones.
    options.labelColor = engine::Color::grey(std::abs(1 - state.mainBgColor));
    engine::PickerWheel wheel = engine::newPickerWheel(runtime, {}, options);
    context.viewState.pickerWheel = wheel;

    auto commit = [&context, wheel, onCommit = std::move(onCommit)] {
        if (wheel.isRemoved())
            return;
        const std::string value = wheel.value();
        context.runtime.print(value);
        wheel.removeSelf();
        // Emptied only if it still holds this wheel, so a wheel opened later keeps its place.
        if (context.viewState.pickerWheel == wheel)
            context.viewState.pickerWheel = {};
        // Called last, so onCommit may open another wheel without this code clearing it.
        onCommit(value);
    };
    // The cover stays until the committing touch ends, so that none of it reaches the scene.
    cover.addTouchListener([&context, commit](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began) {
            // Ties the rest of the touch to the cover, which needs its end to remove itself.
            context.runtime.touch().setFocus(event.id, event.target);
            commit();
        } else if (event.phase == engine::TouchPhase::ended || event.phase == engine::TouchPhase::cancelled) {
            event.target.removeSelf();
        }
        return true;
    });
    return [commit, cover] {
        commit();
        // No touch end will follow on this path, so the cover is removed here.
        cover.removeSelf();
    };
}

} // namespace app
