/*
 * Runs the sharing of custom banks from end to end, with the paper list, the real HTTP client and
 * a bank server working on a data folder. A test starts a server, builds a Device on a documents
 * folder, writes the bank's files, opens the list and taps through an upload or a download.
 * Results are read from the alerts, from the device's files and from the server's request log. A
 * device or server given an earlier one's folder finds what that one left there, and some tests
 * build on this.
 */
#include "UserBanksRig.h"
#include "app/StoredKeys.h"
#include "http/BankServerProcess.h"
#include "support/LiveDevice.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::Json;

// The id ties the list entry to its bank file, myQuiz_1709855970.json, and is the first part of
// the question ids.
constexpr long long kBankId = 1709855970;
constexpr std::int64_t kMorning = LiveDevice::kMorning;

// One device: the paper list of one custom bank over the real HTTP client on its own documents
// folder.
struct Device : LiveDevice {
    Device(const fs::path& folder, const std::string& bankServer, std::string_view bank)
        : LiveDevice(folder, bankServer, kMorning) {
        state.topBgY0 = 20;
        state.topBgY = 33;
        state.select0 = "自訂題庫";
        state.select1 = std::string(bank);
        state.bookList = {app::BankEntry{.B = "自訂題庫", .C = "我下載的試題", .P = "myQuiz"},
                          app::BankEntry{.B = "自訂題庫", .C = "我製作的試題", .P = "myQuiz"}};
        // The place in bookList counted from 1. Any name other than the second bank's falls to 1,
        // so pass one of the two names above.
        state.select11 = bank == "我製作的試題" ? 2 : 1;
    }

    void open() { LiveDevice::open("level1"); }
    // Runs the loop until every reply has been handled; a stalled download takes its 8 s.
    void waitForNetwork() { waitForReplies(driver, http, std::chrono::seconds(15)); }
    // The one open alert as "title / message", answered with its first button; empty when none.
    std::string answerAlert() {
        auto open = driver.alerts();
        // Two open alerts give an empty text as well, and neither is answered, so a test that
        // expects a message fails here.
        if (open.size() != 1)
            return {};
        std::string text = open[0].title + " / " + open[0].message;
        driver.answerAlert(open[0].buttons.front());
        driver.runUntilIdle();
        return text;
    }
    // Replaces the whole list with this one bank. Without a code the entry has no code member, and
    // the first upload then asks the server for one; with a code the upload needs no such request.
    void writeOwnBank(const Json& bank, std::string code = {}) {
        Json entry = {{"title", "我的題庫"}, {"id", kBankId}};
        if (!code.empty())
            entry["code"] = code;
        tables.writeTableFile(Json::array({entry}), "myQuizList.json");
        tables.writeTableFile(bank, "myQuiz_" + std::to_string(kBankId) + ".json");
    }
    // "上傳試題" in the menu of the first bank; true when the confirm was asked and answered YES.
    bool upload() {
        // The middle of the first row: the list starts at y 54 and a row is 49 high, which gives
        // 78.5.
        driver.tapAt(296, 54 + 49 / 2.0);
        driver.runUntilIdle();
        driver.tap("上傳試題");
        // A bank without a code has to fetch one first, and the confirm appears only after that
        // reply.
        waitForNetwork();
        // False covers both an upload refused during the cool-down and a code that did not come.
        // An alert is left open, so the caller can read it with answerAlert().
        if (!driver.topmostSeenText("是否要上傳資料"))
            return false;
        driver.tap("YES");
        waitForNetwork();
        return true;
    }
    // Unlike upload(), this answers the closing alert itself and returns its text, so another
    // download can follow directly.
    std::string download(std::string_view code) {
        driver.tap("+");
        driver.runUntilIdle();
        driver.type(code);
        driver.tap("送出");
        driver.runUntilIdle();
        waitForNetwork();
        return answerAlert();
    }
    // A missing file and an empty list both give nothing. Callers turn that into an empty object,
    // so a lost entry reads as an entry without a code.
    std::optional<Json> listEntry() const {
        const auto list = tables.readTableFile("myQuizList.json");
        if (!list || list->empty())
            return std::nullopt;
        return list->at(0);
    }
};

Json titledBank(int count) {
    Json bank = UserBanksRig::bankFile(std::to_string(kBankId), count);
    // The title goes into the first record because that is what the server stores: the other
    // device has no other source for the name it shows.
    bank[0]["fileName"] = "我的題庫";
    return bank;
}

// Counts how often the text occurs in the server's log, so it has to name the method and path
// closely enough to tell the requests apart. A log that cannot be read counts as 0.
std::size_t requestsIn(const BankServerProcess& server, std::string_view what) {
    const std::string log = engine::readWholeFile(server.logFile()).value_or("");
    std::size_t count = 0;
    for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
        ++count;
    return count;
}

// The device and server folders are kept apart, and both outlive the servers and devices a test
// makes, so a second server can serve what the first one stored.
struct OnTheServer : testing::Test {
    TempFolder folder;
    TempFolder data;
};

TEST_F(OnTheServer, ABankUploadedOnOneDeviceDownloadsTheSameOnAnother) {
    BankServerProcess server(data.path());
    ASSERT_NE(server.port(), 0);
    std::string code;
    {
        // The phone is gone before the tablet is built; only the code and the server's data
        // connect the two.
        Device phone(folder.path() / "phone", server.url(""), "我製作的試題");
        phone.writeOwnBank(titledBank(12));
        phone.open();
        ASSERT_TRUE(phone.upload());
        EXPECT_EQ(phone.answerAlert(), "提示 / 上傳成功。");
        EXPECT_FALSE(phone.driver.activityIndicator());
        code = phone.listEntry().value_or(Json::object()).value("code", "");
        EXPECT_EQ(code, "10001") << "the first code the server hands out";
        EXPECT_TRUE(phone.driver.topmostSeenText("試題代碼 : 10001")) << "the list was built again";
        EXPECT_EQ(phone.keys.readKey("lastUploadQuizTime"), std::to_string(kMorning));

        // Later uploads go out under the same code, without asking for one.
        phone.engine.clock.setEpochSeconds(kMorning + 31);
        // The clock stands 31 seconds after the first upload, the earliest moment the cool-down
        // lets another through.
        ASSERT_TRUE(phone.upload());
        EXPECT_EQ(phone.answerAlert(), "提示 / 上傳成功。");
        EXPECT_EQ(requestsIn(server, "GET /apps/quiz/count.php"), 1u);
        EXPECT_EQ(requestsIn(server, "POST /apps/quiz/uploadQuiz.php"), 2u);
    }

    Device tablet(folder.path() / "tablet", server.url(""), "我下載的試題");
    tablet.open();
    EXPECT_EQ(tablet.download(code), "我的題庫 / 下載成功。");
    Json expected = titledBank(12);
    // The download renames the questions: 1709855970_1 becomes 10001_1, and so on by position.
    // Everything else in the records must arrive unchanged, the title in the first one included.
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i]["N"] = code + "_" + std::to_string(i + 1);
    EXPECT_EQ(tablet.tables.readTableFile("downloadedQuiz_10001.json"), expected);
    EXPECT_EQ(tablet.tables.readTableFile("downloadedList.json"),
              Json::array({{{"code", "10001"}, {"fileName", "我的題庫"}}}));
    EXPECT_TRUE(tablet.driver.topmostSeenText("我的題庫")) << "the list shows the bank";
    EXPECT_TRUE(tablet.driver.topmostSeenText("試題代碼 : 10001"));
    EXPECT_FALSE(tablet.driver.activityIndicator());

    // A code nothing was uploaded under.
    EXPECT_EQ(tablet.download("99999"), "提示 / 找不到此試題");
    EXPECT_FALSE(tablet.documents.exists("downloadedQuiz_99999.json"));
}

TEST_F(OnTheServer, ACodeServiceReplyBecomesTheCodeOnlyAsANumberAboveOne) {
    // No code means the reply is refused: 1 is a number but not above one, and abc is no number.
    // The line break after the last 12345 is dropped before the code is stored.
    struct Case {
        std::string reply;
        std::optional<std::string> code;
    };
    for (const Case& c : std::vector<Case>{
             {"12345", "12345"}, {"1", std::nullopt}, {"abc", std::nullopt}, {"12345\r\n", "12345"}}) {
        SCOPED_TRACE(c.reply);
        TempFolder serverData;
        BankServerProcess server(serverData.path(), {"--count-reply", c.reply});
        ASSERT_NE(server.port(), 0);
        // Each case needs its own documents, since a code or upload time stored by the case before
        // would change what the upload does.
        TempFolder documents;
        Device phone(documents.path(), server.url(""), "我製作的試題");
        phone.writeOwnBank(titledBank(10));
        phone.open();
        const bool confirmed = phone.upload();
        EXPECT_EQ(confirmed, c.code.has_value()) << "the upload follows at once";
        const Json entry = phone.listEntry().value_or(Json::object());
        if (c.code) {
            EXPECT_EQ(entry.value("code", ""), *c.code);
            EXPECT_EQ(phone.answerAlert(), "提示 / 上傳成功。");
        } else {
            EXPECT_FALSE(entry.contains("code"));
            EXPECT_TRUE(phone.driver.alerts().empty()) << "nothing is shown";
            // Without a usable code the upload ends before anything is sent or asked.
            EXPECT_EQ(requestsIn(server, "POST /apps/quiz/uploadQuiz.php"), 0u);
        }
        EXPECT_FALSE(phone.driver.activityIndicator());
    }
}

TEST_F(OnTheServer, AnUploadTheServerRefusesSaysSoAndStillStartsTheCoolDown) {
    BankServerProcess server(data.path(), {"--status", "500"});
    ASSERT_NE(server.port(), 0);
    Device phone(folder.path(), server.url(""), "我製作的試題");
    // The bank already has a code, so the 500 meets the upload itself and not the request for a
    // code.
    phone.writeOwnBank(titledBank(10), "10001");
    phone.open();
    ASSERT_TRUE(phone.upload());
    EXPECT_EQ(phone.answerAlert(), "提示 / 上傳失敗，請稍後在試。");
    EXPECT_EQ(phone.listEntry().value_or(Json::object()).value("code", ""), "10001") << "the code stays";
    EXPECT_TRUE(phone.driver.topmostSeenText("上傳試題")) << "no reload: the menu is still open";
    EXPECT_EQ(phone.keys.readKey("lastUploadQuizTime"), std::to_string(kMorning));
}

TEST_F(OnTheServer, TheCoolDownCountsFromTheLastUploadSent) {
    BankServerProcess server(data.path());
    ASSERT_NE(server.port(), 0);
    Device phone(folder.path(), server.url(""), "我製作的試題");
    phone.writeOwnBank(titledBank(10), "10001");
    // Stands for an upload sent at kMorning, from which the cases below count their seconds.
    phone.keys.writeKey("lastUploadQuizTime", static_cast<long long>(kMorning));
    phone.open();
    struct Case {
        std::int64_t after;
        std::string message; // empty: the confirm is asked
    };
    // After 12 seconds 30 - 12 = 18 remain. At 30 the message says 0 and the upload is still
    // refused, so 31 is the first to pass. That case has to come last, because its upload is
    // really sent and starts a new cool-down.
    for (const Case& c :
         std::vector<Case>{{12, "提示 / 請18秒後再試"}, {30, "提示 / 請0秒後再試"}, {31, ""}}) {
        SCOPED_TRACE(c.after);
        phone.engine.clock.setEpochSeconds(kMorning + c.after);
        const bool confirmed = phone.upload();
        EXPECT_EQ(confirmed, c.message.empty());
        if (!confirmed) {
            EXPECT_EQ(phone.answerAlert(), c.message);
        }
        phone.driver.tapAt(160, 460); // closes the menu, when it is still open
        phone.driver.runUntilIdle();
    }
    // The alert of the last case, left open by the loop. The single POST in the log shows that the
    // two refused tries sent nothing.
    EXPECT_EQ(phone.answerAlert(), "提示 / 上傳成功。");
    EXPECT_EQ(requestsIn(server, "POST /apps/quiz/uploadQuiz.php"), 1u);
}

TEST_F(OnTheServer, AFailedDownloadKeepsTheBankDownloadedEarlier) {
    {
        // This first server and both devices end with the block, but the folders keep the uploaded
        // bank and the tablet's download for the cases that follow.
        BankServerProcess server(data.path());
        ASSERT_NE(server.port(), 0);
        Device phone(folder.path() / "phone", server.url(""), "我製作的試題");
        phone.writeOwnBank(titledBank(10), "10001");
        phone.open();
        ASSERT_TRUE(phone.upload());
        Device tablet(folder.path() / "tablet", server.url(""), "我下載的試題");
        tablet.open();
        ASSERT_EQ(tablet.download("10001"), "我的題庫 / 下載成功。");
    }
    const std::string bankFile = folder.path() / "tablet" / "downloadedQuiz_10001.json";
    const std::string listFile = folder.path() / "tablet" / "downloadedList.json";
    const auto earlierBank = engine::readWholeFile(bankFile);
    const auto earlierList = engine::readWholeFile(listFile);
    // Without this a missing file would pass the comparisons below, since two empty optionals are
    // equal.
    ASSERT_TRUE(earlierBank);

    struct Case {
        std::vector<std::string> serverOptions;
        std::string message;
    };
    // A 500 and a broken body are both told as a bank not found. The stall of 9000 ms outlasts the
    // 8 s a download waits and gets the connection message instead.
    for (const Case& c : std::vector<Case>{
             {{"--status", "500"}, "提示 / 找不到此試題"},
             {{"--broken-body"}, "提示 / 找不到此試題"},
             {{"--stall-ms", "9000"}, "提示 / 連線失敗，請稍後在試。"},
         }) {
        SCOPED_TRACE(c.serverOptions.front());
        // Works on the same data, where the bank 10001 does exist, so the failure comes from the
        // option and not from an unknown code.
        BankServerProcess server(data.path(), c.serverOptions);
        ASSERT_NE(server.port(), 0);
        Device tablet(folder.path() / "tablet", server.url(""), "我下載的試題");
        tablet.open();
        EXPECT_EQ(tablet.download("10001"), c.message);
        EXPECT_FALSE(tablet.driver.activityIndicator());
        // Compared as whole file texts, so even a rewrite with other formatting would show.
        EXPECT_EQ(engine::readWholeFile(bankFile), earlierBank);
        EXPECT_EQ(engine::readWholeFile(listFile), earlierList);
        server.stop();
    }
}

} // namespace
