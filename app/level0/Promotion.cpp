/*
 * Decides from the server's corrections whether home builds are counted, keeps that count in the
 * key store, and picks the counts that show the pop-up.
 */
#include "app/level0/Promotion.h"

#include "app/StoredKeys.h"

#include <algorithm>
#include <array>

namespace app {

bool promotionSwitchedOn(const engine::Json& corrections) {
    if (!corrections.is_object())
        return false;
    auto coop = corrections.find("coop");
    if (coop == corrections.end() || !coop->is_object())
        return false;
    // Any value but null switches it on, even false or an empty string.
    auto text = coop->find("QQ");
    return text != coop->end() && !text->is_null();
}

std::optional<double> countPromotedBuild(const engine::KeyStore& keys, const engine::Json& corrections) {
    if (!promotionSwitchedOn(corrections))
        return std::nullopt;
    const double count = keys.readNumber(keys::kOpenTimes1).value_or(0) + 1;
    keys.writeKey(keys::kOpenTimes1, count);
    return count;
}

bool showsPromotion(double count) {
    // Exact comparison works because the count moves in whole steps: 49 + 1 matches 50, 51 does
    // not.
    constexpr std::array<double, 3> kShownAt = {50, 150, 250};
    return std::find(kShownAt.begin(), kShownAt.end(), count) != kShownAt.end();
}

} // namespace app
