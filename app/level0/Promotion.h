#pragma once

#include "engine/KeyStore.h"
#include "engine/TableStore.h"

#include <optional>

namespace app {

// The promotion pop-up of the subject "Quillomar", which the server's corrections switch on with
// an entry "coop" holding a `QQ`. `openTimes1` counts the home builds made while it is on.

// Added to the count once the promotion is followed, which moves it past every later showing.
inline constexpr double kPromotionFollowedBonus = 500;

// Whether the corrections switch the promotion on.
bool promotionSwitchedOn(const engine::Json& corrections);

// Counts one build while the promotion is on: `openTimes1` + 1 (a count that reads as no number
// counts from 0), written back. The new count; nothing, and no write, while it is off.
std::optional<double> countPromotedBuild(const engine::KeyStore& keys, const engine::Json& corrections);

// Whether the build that brought the count here shows the pop-up: at 50, 150 and 250 only.
bool showsPromotion(double count);

} // namespace app
