/*
 * Turns a star record into a whole percentage and that percentage into a bar length.
 */
#include "app/level0/StarProgress.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

std::optional<double> numberMember(const engine::Json& record, const char* name) {
    auto member = record.find(name);
    if (member == record.end() || !member->is_number())
        return std::nullopt;
    return member->get<double>();
}

} // namespace

int starPercent(const std::optional<engine::Json>& record) {
    if (!record || !record->is_object())
        return 0;
    auto held = numberMember(*record, "starCount");
    auto possible = numberMember(*record, "allStarCount");
    if (!held || !possible || *possible == 0)
        return 0;
    // Rounds down: 7 of 200 stars is 3.5, so 3.
    double percent = std::floor(*held * 100 / *possible);
    if (!std::isfinite(percent))
        return 0;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(percent, -1e6, 1e6));
}

int barPercent(int percent) {
    // Lifts 1 and 2 to 3, while 0 stays 0 and 120 becomes 100.
    if (percent == 1 || percent == 2)
        return 3;
    return std::clamp(percent, 0, 100);
}

} // namespace app
