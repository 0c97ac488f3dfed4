/*
 * Does the arithmetic of the achievements page: it cuts usage time to hours, tests values against
 * milestones, measures the track between two of them and adds up the rewards.
 */
#include "app/achievement/Milestones.h"

#include "engine/KeyStore.h"

#include <algorithm>
#include <cmath>

namespace app::achievement {

double hoursOfUse(double usageMs) {
    // The inner division gives tenths of an hour, which floor cuts: 3,599,999 ms is 9.99 tenths
    // and shows as 0.9, so the first milestone waits for the full hour.
    return std::floor(usageMs / 3600 / 100) / 10;
}

bool reached(double value, double milestone) {
    return value >= milestone;
}

double trackFill(const MilestoneRow& row, int k, double value) {
    const double from = row.milestones[static_cast<std::size_t>(k - 1)];
    const double to = row.milestones[static_cast<std::size_t>(k)];
    if (value < from)
        return 0;
    return std::min(1.0, (value - from) / (to - from));
}

int rewardSum(const RowValues& values) {
    int sum = 0;
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        for (std::size_t k = 0; k < kMilestones; ++k) {
            if (reached(values[row], kRows[row].milestones[k]))
                sum += kRewards[k];
        }
    }
    return sum;
}

std::string valueText(double value, std::string_view unit) {
    return engine::KeyStore::textFromNumber(value) + " " + std::string(unit);
}

} // namespace app::achievement
