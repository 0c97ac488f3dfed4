/*
 * Checks what mainInfo writes to the stored settings and to the edition record at the start of a
 * run. Each test sets keys or state, calls mainInfo, and reads both back; whether a stored choice
 * survives depends on the open count stored beside it.
 */
#include "app/StoredKeys.h"
#include "app/lib/inputData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace keys = app::keys;

class MainInfo : public testing::Test {
  protected:
    // The order of these members matters: the documents need the folder and the store needs the
    // documents, and they are destroyed in reverse, so the folder goes after its users.
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore store{documents};
    app::AppState state;
};

TEST_F(MainInfo, FirstRunTurnsShufflingOffAndStoresTheEditionTitle) {
    app::mainInfo(state, store);
    EXPECT_EQ(store.readKey(keys::kSettingRandomAnswer), "1");
    EXPECT_EQ(store.readKey(keys::kSelect0), "Veltrano");
    EXPECT_EQ(store.readKey(keys::kOpenTimes), "0");
}

TEST_F(MainInfo, LaterRunsKeepWhatTheUserChose) {
    struct Case {
        std::string openTimes, randomAnswer, select0;
        std::string randomAnswerAfter, select0After;
    };
    // An open count of "0" still counts as a first run and turns the answer setting to "1", but a
    // chosen subject is kept. A subject of "0" counts as not chosen and becomes the edition title,
    // even at count 501.
    const Case cases[] = {
        {"1", "0", "社會", "0", "社會"},
        {"0", "0", "國文", "1", "國文"}, // until the home scene has been built once
        {"501", "1", "0", "1", "Veltrano"},
        {"1e999", "0", "社會", "0", "社會"}, // a count too large to read was still counted
        {"次數", "0", "社會", "0", "社會"},
    };
    for (const auto& c : cases) {
        store.writeKey(keys::kOpenTimes, c.openTimes);
        store.writeKey(keys::kSettingRandomAnswer, c.randomAnswer);
        store.writeKey(keys::kSelect0, c.select0);
        app::mainInfo(state, store);
        EXPECT_EQ(store.readKey(keys::kSettingRandomAnswer), c.randomAnswerAfter) << c.openTimes;
        EXPECT_EQ(store.readKey(keys::kSelect0), c.select0After) << c.select0;
    }
}

TEST_F(MainInfo, FillsTheEditionAfreshOnEveryCall) {
    app::mainInfo(state, store);
    // The extra bank and title stand for entries added during a run. The second call must drop
    // them, leaving 20 banks and six titles.
    state.editionRecord.input_level0ccc.push_back(
        app::BankEntry{.B = "自訂題庫", .C = "我製作的試題", .P = "myQuiz"});
    state.editionRecord.input_titleText.push_back("自訂題庫");
    app::mainInfo(state, store);
    const auto& record = state.editionRecord;
    ASSERT_EQ(record.input_level0ccc.size(), 20u);
    EXPECT_EQ(record.input_titleText,
              (std::vector<std::string>{"國文", "英文", "數學(A)", "數學(B)", "社會", "自然"}));
    // Single places are checked because the banks lie in one flat list: a bank added or removed
    // early in it would shift those behind.
    EXPECT_EQ(record.input_level0ccc[5].C, "文意選填");
    EXPECT_EQ(record.input_level0ccc[5].P, "e3");
    EXPECT_EQ(record.input_level0ccc[12].B, "數學(B)");
    EXPECT_EQ(record.input_level0ccc[12].P, "math1");
    EXPECT_EQ(record.input_level0ccc[19].C, "混合題或非選擇題");
    EXPECT_EQ(record.input_level0ccc[19].P, "science3");
    EXPECT_TRUE(record.financialMode);
    EXPECT_EQ(record.input_startColor[1], 157.0 / 255);
    EXPECT_EQ(record.input_quizReport.find("/forms/d/e/") != std::string::npos, true);
    EXPECT_TRUE(record.input_quizReport.ends_with("="));
}

TEST_F(MainInfo, AnotherEditionIsTitledAsSuch) {
    app::mainInfo(state, store, app::Edition::Halvorin);
    EXPECT_EQ(state.editionRecord.input_appTitle, "Halvorin");
    // The store is new and holds no subject yet, so the title of this edition is written in its
    // place.
    EXPECT_EQ(store.readKey(keys::kSelect0), "Halvorin");
}

} // namespace
