/*
 * Checks how a word, the stored dictionary choice and the stored language become the address of a
 * look-up. planLookUp is tested through the fixture, since it reads its settings from stored keys
 * and may write the choice back. lookUpAddress and pickAddress take the service number and a word
 * that is already encoded, so they are tested without an app. The expected addresses are built on
 * the test addresses, which the fixture puts into the config before any look-up.
 */
#include "app/lib/dictionaryLookUp.h"

#include "WebViewRig.h"
#include "app/StoredKeys.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The address with its %XX escapes turned back into bytes.
std::string percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the percent sign: "%41" is decoded, while a "%4" at the end
        // is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            // One escape gives one byte, so a Chinese character comes together from three of them
            // in a row.
            bytes += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Passes the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

struct LookUp : ::testing::Test {
    AppRig rig;

    LookUp() { rig.config.addresses = testAddresses(); }

    // Gives nullopt when there is no plan. The call can also store a dictionary choice, so it may
    // change the key file.
    std::optional<std::string> open(std::string_view word) {
        auto plan = app::planLookUp(rig.context, word);
        return plan ? std::optional(plan->address) : std::nullopt;
    }
};

TEST(LookUpPaths, CambridgePathsAreTheChineseWordsEncoded) {
    const auto traditional = app::lookUpAddress(testAddresses(), 1, false, app::urlEncode("w"));
    const auto simplified = app::lookUpAddress(testAddresses(), 1, true, app::urlEncode("w"));
    ASSERT_TRUE(traditional && simplified);
    // The two paths differ in more than the script name: 搜索 against 詞典, and 繁體 against 簡體.
    // Decoding first keeps the expected text readable.
    EXPECT_EQ(percentDecoded(*traditional), "https://cambridge.test/zht/搜索/英語-漢語-繁體/direct/?q=w");
    EXPECT_EQ(percentDecoded(*simplified), "https://cambridge.test/zht/詞典/英語-漢語-簡體/direct/?q=w");
}

TEST_F(LookUp, PhrasesGoToTheTranslationServiceAndWordsToTheChosenDictionary) {
    struct Case {
        std::string word;
        std::string selectDic;
        std::string language;
        std::optional<std::string> address;
    };
    // A space makes a phrase only from the third character on: "ab c" is translated, "a lot" and
    // "x y" are not. One space at the end is dropped first, so "apple " is a word, but "apple  "
    // keeps a space and is a phrase. Phrases are settled before the service is looked at, which is
    // why "look up" gets an address even with choice 6, where a word gets none. Language "1" means
    // simplified; "0" and "2" both give the traditional addresses.
    for (const auto& c : std::vector<Case>{
             {"look up", "1", "0", at(kTranslate, "look+up")},
             {"a lot", "1", "0", at(kCambridge, "a+lot")},
             {"x y", "1", "0", at(kCambridge, "x+y")},
             {"apple ", "1", "0", at(kCambridge, "apple")},
             {"apple  ", "1", "0", at(kTranslate, "apple+")},
             {"ab c", "1", "0", at(kTranslate, "ab+c")},
             {"look up", "4", "0", at(kTranslate, "look+up")},
             {"it's", "1", "0", at(kCambridge, "it%27s")},
             {"café", "2", "0", "https://dictcn.test/big5/caf%C3%A9"},
             {"word", "2", "1", "https://dictcn.test/word"},
             {"word", "3", "0", "https://yahoo.test/search?p=word"},
             {"word", "3", "1", "https://yahoo.test/search?p=word"},
             {"word", "4", "0", "https://oxford.test/definition/english/word"},
             {"word", "5", "0", at(kTranslate, "word")},
             {"word", "5", "1", "https://translate.test/?hl=zh-CN#en/zh-CN/word"},
             {"look up", "1", "1", "https://translate.test/?hl=zh-CN#en/zh-CN/look+up"},
             {"word", "1", "1", at(kCambridgeSimplified, "word")},
             {"word", "1", "2", at(kCambridge, "word")},
             {"word", "6", "0", std::nullopt},
             {"word", "-1", "0", std::nullopt},
             {"word", "2.5", "0", std::nullopt},
             {"word", "英文", "0", std::nullopt},
             {"look up", "6", "0", at(kTranslate, "look+up")},
         }) {
        // The rows share one app, so both keys are written anew for each and nothing carries over
        // from the row before.
        rig.keys.writeKey(app::keys::kSelectDic, c.selectDic);
        rig.keys.writeKey(app::keys::kLanguage, c.language);
        EXPECT_EQ(open(c.word), c.address)
            << '"' << c.word << "\" selectDic " << c.selectDic << " language " << c.language;
        EXPECT_EQ(rig.keyFile(app::keys::kSelectDic), c.selectDic) << "a set choice is never rewritten";
    }
}

TEST_F(LookUp, TheFirstLookUpChoosesCambridge) {
    EXPECT_EQ(open("apple"), at(kCambridge, "apple"));
    EXPECT_EQ(rig.keyFile(app::keys::kSelectDic), "1");
    EXPECT_EQ(rig.engine.lines, std::vector<std::string>{"1"}) << "the service read is printed";

    // A stored "0" counts as no choice yet, just like a missing key, and is replaced by "1".
    rig.keys.writeKey(app::keys::kSelectDic, "0");
    EXPECT_EQ(open("look up"), "https://translate.test/?hl=zh-TW#en/zh-TW/look+up");
    EXPECT_EQ(rig.keyFile(app::keys::kSelectDic), "1") << "a phrase makes the choice too";
    EXPECT_EQ(rig.engine.lines.size(), 1u) << "nothing printed after a phrase";
}

TEST_F(LookUp, TheWordIsHandedOnAsTheAddressHoldsIt) {
    // Service 3 is set but not used, because the space inside the text makes it a phrase. The word
    // in the plan has already lost its last space and been encoded.
    rig.keys.writeKey(app::keys::kSelectDic, "3");
    const auto plan = app::planLookUp(rig.context, "ice cream ");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->word.text(), "ice+cream");
    EXPECT_EQ(plan->address, "https://translate.test/?hl=zh-TW#en/zh-TW/ice+cream");
}

TEST(PickAddress, AWordIsLookedUpWithoutThePhraseRuleAndNoWordOpensTheServicesPage) {
    const app::Addresses addresses = testAddresses();
    // Through planLookUp the same text would go to the translation service; here the given service
    // is kept.
    EXPECT_EQ(app::pickAddress(addresses, 1, false, app::urlEncode("look up")), at(kCambridge, "look+up"));
    EXPECT_EQ(app::pickAddress(addresses, 4, true, app::urlEncode("run")),
              "https://oxford.test/definition/english/run");
    // Services count from 1 and the list of addresses from 0, hence the minus one.
    for (int service = 1; service <= 5; ++service)
        EXPECT_EQ(app::pickAddress(addresses, service, false, std::nullopt),
                  addresses.dictionaries[static_cast<std::size_t>(service - 1)]);
    // Numbers outside 1 to 5 give no address, whether or not there is a word.
    EXPECT_EQ(app::pickAddress(addresses, 0, false, std::nullopt), std::nullopt);
    EXPECT_EQ(app::pickAddress(addresses, 6, false, app::urlEncode("run")), std::nullopt);
}

} // namespace
