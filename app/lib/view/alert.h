#pragma once

#include "app/view/AppContext.h"

#include <functional>
#include <optional>
#include <string_view>

namespace app {

// A toast at height y above every scene, outliving a change of scene; it fades after 200 ms
// over 1000 ms and removes itself. Also printed as "toast: TEXT" for script runners.
void alert2(AppContext& context, std::string_view text, double y = 200);

// A hint bubble put into group, centred at x. Only the last one drawn is remembered: a nil text
// removes that one, and a new bubble leaves an older one in place.
void alert3(AppContext& context, std::optional<std::string_view> text, const engine::Group& group = {},
            double x = 160);

// A modal NO/YES question, put into group or, without one, above every scene. Its backdrop
// takes every touch; only "NO" and "YES" close it, each removing it before its callback runs.
void roundedAlert(AppContext& context, std::string_view title, std::string_view message,
                  const engine::Group& group, std::function<void()> onYes, std::function<void()> onNo = {});

// A panel that offers another of our apps' store page; group is required.
void newVersion(AppContext& context, std::string_view title, std::string_view message,
                const engine::Group& group);

// A panel that asks for a rating in the store's pop-up and counts 500 opens towards the next
// prompt; group is required.
void rateAlert(AppContext& context, std::string_view title, const engine::Group& group);

} // namespace app
