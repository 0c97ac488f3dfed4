#pragma once

#include "app/calorie/view/tdeePage.h"
#include "app/view/AppContext.h"

#include <functional>
#include <memory>

namespace app {

// The day list's settings over the whole scene: the shown count and the daily target, each set
// through a dialog, and the button that brings the calculator page in from the right. A touch
// ending on the dim outside the panel closes it and says whether a value was stored.
class SettingsOverlay {
  public:
    using ClosedHandler = std::function<void(bool changed)>;

    SettingsOverlay(AppContext& context, const engine::Group& parent, double target, double count,
                    ClosedHandler onClosed);
    SettingsOverlay(const SettingsOverlay&) = delete;
    SettingsOverlay& operator=(const SettingsOverlay&) = delete;

    bool isOpen() const { return !group_.isRemoved(); }
    TdeePage& tdeePage() { return *tdee_; }

  private:
    // The value's dialog: a number it accepts is clamped, stored in `key` and shown at once.
    void ask(std::string_view prompt, engine::Text& shown, double& value, std::string_view key,
             double (*clamp)(double), std::string (*format)(double));
    void close();

    AppContext& context_;
    engine::Group parent_;
    engine::Group group_;
    double target_;
    double count_;
    bool changed_ = false;
    ClosedHandler onClosed_;
    engine::Text countText_;
    engine::Text targetText_;
    std::unique_ptr<TdeePage> tdee_;
};

} // namespace app
