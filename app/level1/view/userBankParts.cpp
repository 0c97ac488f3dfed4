/*
 * Builds the white button shared by the bank views and lets go of a row lock a moment later. Both
 * functions work through the context's runtime: the button goes into the caller's group, and the
 * unlock waits on a timer.
 */
#include "app/level1/view/userBankParts.h"

#include <string>

namespace app::userBanks {

engine::Button whiteButton(AppContext& context, const engine::Group& group, std::string_view label, double x,
                           double y, double width, double height, std::function<void()> onRelease) {
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height;
    options.shape = engine::ButtonShape::roundedRect;
    options.cornerRadius = 5;
    options.fillColor = engine::Color::grey(1);
    options.fillColorOver = engine::Color::grey(0.8);
    options.label = std::string(label);
    options.fontSize = 12;
    options.labelColor = engine::Color::grey(0.2);
    options.labelColorOver = engine::Color::grey(0.25);
    // The event is dropped, so callers give a callback without arguments. It is called untested
    // and must not be empty.
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    return engine::newButton(context.runtime, group, options);
}

void releaseRowTapLockLater(AppContext& context, const engine::Group& view, const RowTapLock& lock) {
    constexpr double kLockMs = 100;
    // The lock is captured by value, because the caller's reference may be gone when the timer
    // fires.
    context.runtime.timers().performWithDelay(kLockMs, [lock](const engine::TimerEvent&) { lock(false); },
                                              {1, view.lifetime(), ""});
}

} // namespace app::userBanks
