/*
 * Reports the chosen subject's bank code to the server, spaced out by a time kept in the key
 * store.
 */
#include "app/gameover/usageCount.h"

#include "app/StoredKeys.h"

#include <string>

namespace app {

void countUsage(AppServices& context) {
    const AppState& state = context.state;
    if (!isEdition(state, Edition::Halvorin))
        return;
    const BankEntry* bank = nullptr;
    for (const auto& entry : state.editionRecord.input_level0ccc) {
        // The first bank of the subject with a code is reported; without one, nothing is sent and
        // no time is stored.
        if (entry.B == state.select0 && entry.P) {
            bank = &entry;
            break;
        }
    }
    if (!bank)
        return;

    const auto now = context.clock.epochSeconds();
    const double last = context.keys.readNumber(keys::kOldSTime).value_or(0);
    // A missing key counts as 0, so a first call goes through. With 1000 stored, 1600 still
    // returns and 1601 sends.
    if (static_cast<double>(now) <= last + kUsageCountIntervalSeconds)
        return;
    // Written before sending, so a failed request is not repeated within the interval.
    context.keys.writeKey(keys::kOldSTime, static_cast<long long>(now));

    engine::HttpRequest request;
    request.url = context.config.addresses.bankServer + "/apps/quiz/Halvorin/count.php?key=" + *bank->P;
    engine::Console& console = context.console;
    context.http.request(std::move(request), [&console](const engine::HttpReply& reply) {
        console.print((reply.isError ? "Network error: " : "RESPONSE: ") + reply.body);
    });
}

} // namespace app
