#pragma once

#include "app/AppServices.h"
#include "app/config.h"
#include "app/lib/urlEncode.h"
#include "engine/KeyStore.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The translation service, where phrases always go.
inline constexpr int kTranslationService = 5;

// The services as the web view's chooser and the dictionary switch list them, in the order of the
// key `selectDic` (1 to 5).
inline constexpr std::array<std::string_view, kDictionaryCount> kDictionaryLabels = {"劍橋", "海辭", "Yahoo",
                                                                                     "Oxford", "Google 翻譯"};

// The pages are in simplified Chinese when the key `language` reads 1, else traditional.
bool simplifiedPages(const engine::KeyStore& keys);

// The service's base address from the settings, its look-up path and the word; nothing for a
// number that names no service.
std::optional<std::string> lookUpAddress(const Addresses& addresses, int service, bool simplified,
                                         const UrlEncoded& word);

// What a pick of the service in the browser's chooser opens: the word looked up there (no phrase
// rule), or without a word the service's own page; nothing for a number that names no service.
std::optional<std::string> pickAddress(const Addresses& addresses, int service, bool simplified,
                                       const std::optional<UrlEncoded>& word);

// The service `selectDic` holds, after writing 1 when it reads as never set (0); the number as
// read, which may name no service, or nothing when the key holds no number.
std::optional<double> chosenDictionary(const engine::KeyStore& keys);

// The service number a stored value names, or nothing (only 1 to 5, whole).
std::optional<int> dictionaryNumber(std::optional<double> value);

// An encoded text longer than 3 bytes with a "+" at its 3rd byte or later is a phrase.
bool isPhrase(const UrlEncoded& word);

struct DictionaryLookUp {
    std::string address;
    UrlEncoded word; // as the address holds it, for the chooser to look up again
};

// What a tap on the word opens: a phrase in the translation service, a single word in the chosen
// one (read afresh, set to 1 on first use), one trailing space ignored; nothing when `selectDic`
// names no service. After a single word the key is printed.
std::optional<DictionaryLookUp> planLookUp(AppServices& context, std::string_view word);

} // namespace app
