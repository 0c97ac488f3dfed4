/*
 * Reads the stored year count and writes the default back when it is unusable, so that later reads
 * find a valid one.
 */
#include "app/lib/yearCount.h"

#include "app/StoredKeys.h"

namespace app {

double repairedYearCount(const engine::KeyStore& keys) {
    auto years = keys.readNumber(keys::kSettingSelectRangeNum);
    if (years && *years >= 1)
        return *years;
    keys.writeKey(keys::kSettingSelectRangeNum, kDefaultYearCount);
    return kDefaultYearCount;
}

} // namespace app
