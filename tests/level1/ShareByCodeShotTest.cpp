/*
 * Takes the app on a Qt stage through the download of a shared bank and saves two pictures, one of
 * the success alert and one of the list with its new row. The server is a scripted client with a
 * reply set for one address. The test advances the time itself, so the waits between the taps
 * decide what each picture shows.
 */
#include "app/startup/view/registerScenes.h"
#include "engine/http/HttpOnLoop.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

// A bank shared under a code arriving on the downloaded banks' list, as the user meets it: the
// alert titled with the bank, then the list with its row.
TEST(ShareByCodeShot, ADownloadedBankJoinsTheList) {
    QtAppStage stage;
    // Declared after the stage whose loop and client it uses, so it is destroyed first.
    engine::HttpOnLoop onLoop(stage.stage.runtime.loop(), stage.http);
    stage.useTitleBarInStartColour();
    auto& state = stage.state;
    state.select0 = "自訂題庫";
    state.select1 = "我下載的試題";
    state.bookList = {app::BankEntry{.B = "自訂題庫", .C = "我下載的試題", .P = "myQuiz"}};
    state.select11 = 1;
    app::registerScenes(stage.context);

    engine::Json bank = engine::Json::array();
    for (int i = 1; i <= 10; ++i)
        bank.push_back({{"N", "1798362000_" + std::to_string(i)},
                        {"Q", "第" + std::to_string(i) + "題"},
                        {"A", "甲"},
                        {"B", "乙"},
                        {"C", "丙"},
                        {"D", "丁"},
                        {"R", "B"}});
    // The bank's title travels in its first record, and the alert takes its title from there.
    bank[0]["fileName"] = "同學的題庫";
    engine::ScriptedHttpClient::Reply reply;
    reply.body = bank.dump();
    reply.delayMs = 300;
    stage.http.setReply(stage.config.addresses.bankServer + "/apps/quiz/uploadedQuiz/10001.json", reply);

    stage.stage.runtime.scenes().gotoScene("level1");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.tap("+"));
    stage.driver.advance(100);
    ASSERT_TRUE(stage.driver.type("10001"));
    ASSERT_TRUE(stage.driver.tap("送出"));
    // The reply is due after 300 ms, so 400 takes the test past it.
    stage.driver.advance(400);
    ASSERT_EQ(stage.driver.alerts().size(), 1u);
    EXPECT_EQ(stage.driver.alerts()[0].title, "同學的題庫");
    EXPECT_EQ(stage.driver.alerts()[0].message, "下載成功。");
    stage.shot("userbanks-06-download-done");

    ASSERT_TRUE(stage.driver.answerAlert("OK"));
    stage.driver.advance(100);
    ASSERT_TRUE(stage.driver.topmostSeenText("試題代碼 : 10001"));
    stage.shot("userbanks-07-downloaded-row");
}

} // namespace
