/*
 * Reads and writes the dictionary settings in the key store, while shared look-up helpers turn the
 * stored choice into a service number and a number into an address.
 */
#include "app/selectDic/DictionaryChoice.h"

#include "app/StoredKeys.h"
#include "app/lib/dictionaryLookUp.h"
#include "app/lib/urlEncode.h"

namespace app::selectDic {

std::optional<int> tickedRow(const engine::KeyStore& keys) {
    return dictionaryNumber(chosenDictionary(keys));
}

std::optional<std::string> previewAddress(const engine::KeyStore& keys, const Addresses& addresses,
                                          int service) {
    return lookUpAddress(addresses, service, simplifiedPages(keys), urlEncode(kPreviewWord));
}

bool autoInputOn(const engine::KeyStore& keys) {
    // A key never set differs from 1 too, so the option begins switched on.
    return keys.readNumber(keys::kAutoInputMyWords) != 1;
}

void setAutoInput(const engine::KeyStore& keys, bool on) {
    keys.writeKey(keys::kAutoInputMyWords, on ? 0 : 1);
}

} // namespace app::selectDic
