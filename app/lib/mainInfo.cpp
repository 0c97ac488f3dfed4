#include "app/StoredKeys.h"
#include "app/lib/inputData.h"

namespace app {

namespace {

// The home scene was never built: `openTimes` holds the never-set mark. A count too large to read
// reads as never set, yet it was counted, so it makes no first run.
bool isFirstRun(const engine::KeyStore& keys) {
    return engine::KeyStore::numberFromText(keys.readKey(keys::kOpenTimes)) == 0;
}

} // namespace

void mainInfo(AppState& state, const engine::KeyStore& keys, Edition edition) {
    state.editionRecord = editionRecordOf(edition);
    // Option shuffling starts off until the home scene has been built once.
    if (isFirstRun(keys))
        keys.writeKey(keys::kSettingRandomAnswer, 1);
    // A first run's subject is the edition title, which sends the home scene on to the picker.
    if (keys.readNumber(keys::kSelect0) == 0)
        keys.writeKey(keys::kSelect0, state.editionRecord.input_appTitle);
}

} // namespace app
