#pragma once

#include "engine/Runtime.h"

#include <functional>

// Pieces the dialogs of lib/alert share.
namespace app::alertParts {

// A black backdrop at alpha 0.6 over the whole content area that takes every phase of every
// touch and every tap, so nothing under the dialog reacts.
engine::DisplayObject addBackdrop(engine::Runtime& runtime, const engine::Group& dialog);

// Removes the dialog on the next turn and then runs `then`: the tap that ends the closing touch
// still meets the backdrop instead of whatever lies under the dialog. Nothing runs when the
// dialog has gone by then (with its group, or closed by another button).
void closeOnNextTurn(engine::Runtime& runtime, const engine::Group& dialog, std::function<void()> then = {});

} // namespace app::alertParts
