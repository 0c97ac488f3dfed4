/*
 * Turns a word into the web address of a dictionary service. planLookUp encodes the word, sends a
 * phrase to the translation service and a single word to the service stored under `selectDic`, and
 * lookUpAddress joins base address, path and word. pickAddress serves an explicit choice and skips
 * the phrase test. Service numbers count from 1 and the tables from 0, so dictionaryNumber checks
 * a number before it becomes an index.
 */
#include "app/lib/dictionaryLookUp.h"

#include "app/StoredKeys.h"

#include <cmath>

namespace app {

namespace {

// The path after each service's base address, before the word: traditional, simplified.
struct LookUpPath {
    std::string_view traditional;
    std::string_view simplified;
};

// Cambridge's paths are /zht/搜索/英語-漢語-繁體/direct/ and /zht/詞典/英語-漢語-簡體/direct/.
constexpr std::array<LookUpPath, kDictionaryCount> kLookUpPaths = {{
    {"/zht/%E6%90%9C%E7%B4%A2/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/direct/?q=",
     "/zht/%E8%A9%9E%E5%85%B8/%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/direct/?q="},
    {"/big5/", "/"},
    {"/search?p=", "/search?p="},
    {"/definition/english/", "/definition/english/"},
    {"/?hl=zh-TW#en/zh-TW/", "/?hl=zh-CN#en/zh-CN/"},
}};

} // namespace

bool simplifiedPages(const engine::KeyStore& keys) {
    return keys.readNumber(keys::kLanguage) == 1;
}

std::optional<int> dictionaryNumber(std::optional<double> value) {
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. 2.5 fails because its floor is 2, and NaN because it equals nothing, itself
    // included.
    if (!value || *value < 1 || *value > static_cast<double>(kDictionaryCount) ||
        std::floor(*value) != *value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::string> lookUpAddress(const Addresses& addresses, int service, bool simplified,
                                         const UrlEncoded& word) {
    if (!dictionaryNumber(service))
        return std::nullopt;
    const auto index = static_cast<std::size_t>(service - 1);
    const LookUpPath& path = kLookUpPaths[index];
    return addresses.dictionaries[index] + std::string(simplified ? path.simplified : path.traditional) +
           word.text();
}

std::optional<std::string> pickAddress(const Addresses& addresses, int service, bool simplified,
                                       const std::optional<UrlEncoded>& word) {
    if (word)
        return lookUpAddress(addresses, service, simplified, *word);
    if (!dictionaryNumber(service))
        return std::nullopt;
    return addresses.dictionaries[static_cast<std::size_t>(service - 1)];
}

std::optional<double> chosenDictionary(const engine::KeyStore& keys) {
    std::optional<double> chosen = keys.readNumber(keys::kSelectDic);
    if (chosen == 0) {
        keys.writeKey(keys::kSelectDic, 1);
        chosen = 1;
    }
    return chosen;
}

bool isPhrase(const UrlEncoded& word) {
    const std::string& text = word.text();
    // Index 2 is the 3rd byte: "go+on" is a phrase, "a+bc" is not, as its only plus sits at index
    // 1.
    return text.size() > 3 && text.find('+', 2) != std::string::npos;
}

std::optional<DictionaryLookUp> planLookUp(AppServices& context, std::string_view word) {
    const engine::KeyStore& keys = context.keys;
    const UrlEncoded whole = urlEncode(word);
    // Called for its write alone: a never-set key becomes 1 here, so the read further down finds a
    // service on first use.
    chosenDictionary(keys);
    // Stripped before the phrase test, or the plus left by the space in "apple " would make it a
    // phrase.
    const UrlEncoded encoded = whole.withoutTrailingPlus();
    const bool simplified = simplifiedPages(keys);
    if (isPhrase(encoded))
        return DictionaryLookUp{
            *lookUpAddress(context.config.addresses, kTranslationService, simplified, encoded), encoded};

    const std::string chosen = keys.readKey(keys::kSelectDic);
    const std::optional<int> service = dictionaryNumber(engine::KeyStore::numberFromKeyText(chosen));
    context.print(chosen);
    if (!service)
        return std::nullopt;
    return DictionaryLookUp{*lookUpAddress(context.config.addresses, *service, simplified, encoded), encoded};
}

} // namespace app
