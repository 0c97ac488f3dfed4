#pragma once

#include "engine/Runtime.h"

#include <functional>
#include <string_view>

// Pieces the dialogs of lib/alert share.
namespace app::alertParts {

// A black backdrop over the whole content area that takes every phase of every touch and every
// tap, so nothing under the dialog reacts; `onTouchEnded` runs when a touch on it ends.
engine::DisplayObject addBackdrop(engine::Runtime& runtime, const engine::Group& dialog, double alpha = 0.6,
                                  std::function<void()> onTouchEnded = {});

// Removes the dialog on the next turn and then runs `then`: the tap that ends the closing touch
// still meets the backdrop instead of whatever lies under the dialog. Nothing runs when the
// dialog has gone by then (with its group, or closed by another button).
void closeOnNextTurn(engine::Runtime& runtime, const engine::Group& dialog, std::function<void()> then = {});

// A pill button of the dialogs, "NO" or "YES", centred at x, y; a release closes the dialog on the
// next turn and then runs `then`.
void addPillButton(engine::Runtime& runtime, const engine::Group& dialog, std::string_view label, double x,
                   double y, double s, engine::Color fill, std::function<void()> then);

} // namespace app::alertParts
