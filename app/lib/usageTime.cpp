/*
 * Adds this run's milliseconds to the total read at launch; because that base stays fixed,
 * repeated saves overwrite the sum without counting time twice.
 */
#include "app/lib/usageTime.h"

#include "app/StoredKeys.h"

namespace app {

double usageTime(std::string_view atLaunch, double millisSinceLaunch) {
    return engine::KeyStore::numberFromKeyText(atLaunch).value_or(0) + millisSinceLaunch;
}

double saveUsageTime(const engine::KeyStore& keys, std::string_view atLaunch, double millisSinceLaunch) {
    const double usage = usageTime(atLaunch, millisSinceLaunch);
    keys.writeKey(keys::kSumUsedTime, usage);
    return usage;
}

} // namespace app
