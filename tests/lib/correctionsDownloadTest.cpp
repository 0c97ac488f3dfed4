/*
 * Checks when the corrections table is fetched, which replies count as a table, and what is left
 * on disk afterwards. correctionsDue judges the stored time, and checkCorrections sends a request
 * if that says so. A good reply replaces downloadedQuestions.json and stamps lastDownloadTime; a
 * bad one leaves both alone. The request itself is checked on a scripted client, the outcomes on a
 * real client that has to be pumped against a local server process, and the last test starts the
 * whole app and reads the quiz.
 */
#include "app/lib/correctionsDownload.h"

#include "app/StoredKeys.h"
#include "app/startup/view/startUp.h"
#include "app/view/AppContext.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/HttpOnLoop.h"
#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"
#include "http/BankServerProcess.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace keys = app::keys;

// Seconds since the epoch. Ages are counted from this fixed moment, so the limits do not depend on
// the machine's clock.
constexpr std::int64_t kNow = 1750000000;
constexpr double kDay = 86400;
// A valid table in its own right, but different from what the servers send, so a comparison tells
// a kept file from a replaced one.
const std::string kEarlierTable = R"({"cn_113_2":{"Q":"早先的更正"}})";

TEST(CorrectionsDownload, DueAfterTwoDaysOnPhonesAndTenSecondsOnTheDesktop) {
    struct Case {
        const char* name;
        std::string lastDownloadTime; // the key's text; empty: never written
        double now;
        bool desktop;
        bool due;
    };
    const std::string last = std::to_string(kNow);
    // The limit itself is not yet due: 172800 seconds is too early and 172801 is enough, as 10 and
    // 11 are on the desktop. The distance counts in both directions, so a clock set back three
    // days does not block downloads until it has caught up. Text that gives no usable number
    // counts as never downloaded.
    for (const auto& c : std::vector<Case>{
             {"first start", "", kNow, false, true},
             {"never stamped", "0", kNow, false, true},
             {"a day later", last, kNow + kDay, false, false},
             {"just two days", last, kNow + 2 * kDay, false, false},
             {"past two days", last, kNow + 2 * kDay + 1, false, true},
             {"three days later", last, kNow + 3 * kDay, false, true},
             {"clock set back three days", last, kNow - 3 * kDay, false, true},
             {"clock set back a day", last, kNow - kDay, false, false},
             {"desktop, 10 s later", last, kNow + 10, true, false},
             {"desktop, 11 s later", last, kNow + 11, true, true},
             {"a text", "abc", kNow, false, true},
             {"too large to hold", "1e999", kNow, false, true},
         }) {
        TempFolder folder;
        engine::DocumentsFolder documents(folder.path());
        engine::KeyStore store(documents);
        // The first-start row must leave the key missing, which is a different state from a key
        // holding an empty text.
        if (!c.lastDownloadTime.empty())
            store.writeKey(keys::kLastDownloadTime, c.lastDownloadTime);
        EXPECT_EQ(app::correctionsDue(store, c.now, c.desktop), c.due) << c.name;
    }
}

TEST(CorrectionsDownload, OnlyAJsonObjectIsATable) {
    // Only the outermost value decides. An empty object passes and white space around it is
    // allowed, while an array, a string and null fail although they are valid JSON. The HTML page
    // stands for a network that answers with its login form.
    for (const auto& [body, table] : std::vector<std::pair<std::string, bool>>{
             {"{}", true},
             {R"({"cn_113_1":{"R":"#"},"coop":{"QQ":"x"}})", true},
             {" \n{\"a\":{}}\n", true},
             {"[]", false},
             {"\"text\"", false},
             {"null", false},
             {"", false},
             {"{\"broken", false},
             {"<!DOCTYPE html><html><body><form action=\"/login\">請登入</form></body></html>", false},
         })
        EXPECT_EQ(app::isCorrectionTable(body), table) << body;
}

// The check on the scripted client: the address and the file when due, nothing when not.
TEST(CorrectionsDownload, TheCheckAsksForTheEditionsTableOnlyWhenDue) {
    for (bool due : {true, false}) {
        TempFolder folder;
        engine::DocumentsFolder documents(folder.path());
        engine::KeyStore store(documents);
        engine::VirtualClock clock(kNow);
        engine::ScriptedHttpClient http(documents, [] { return 0LL; });
        engine::Console console([](std::string_view) {});
        store.writeKey(keys::kLastDownloadTime, static_cast<double>(due ? kNow - 3 * kDay : kNow - kDay));
        // The last value selects the phone rule. Under the ten-second desktop rule the one-day-old
        // stamp would be due as well.
        app::checkCorrections({http, store, console, clock, "https://bank.test", false});
        if (!due) {
            EXPECT_TRUE(http.requests().empty());
            continue;
        }
        // Stops the test here if no request was made, since the lines below index the first one.
        ASSERT_EQ(http.requests().size(), 1u);
        EXPECT_EQ(http.requests()[0].url, "https://bank.test/apps/quiz/Veltrano1/question.json");
        EXPECT_EQ(http.requests()[0].fileName, "downloadedQuestions.json");
        EXPECT_EQ(http.requests()[0].method, "GET");
    }
}

// The download through the real client against the stand-in bank server on loopback.
struct LiveDownload : ::testing::Test {
    // The order of these members matters: documents needs folder, store and http need documents,
    // and console writes into lines. They are destroyed in reverse, so the client is gone before
    // its folder is.
    TempFolder folder;
    // A subfolder, so that files made by writeFile lie outside it and do not show up when a test
    // lists the documents.
    engine::DocumentsFolder documents{folder.path() / "documents"};
    engine::KeyStore store{documents};
    engine::VirtualClock clock{kNow};
    engine::CurlHttpClient http{documents};
    std::vector<std::string> lines;
    engine::Console console{[this](std::string_view line) { lines.emplace_back(line); }};

    fs::path writeFile(const std::string& name, const std::string& content) {
        const fs::path path = folder.path() / name;
        EXPECT_TRUE(engine::writeFileAtomically(path, content));
        return path;
    }
    // Runs the check and pumps until the download has ended, for at most ten seconds.
    void check(const std::string& bankServer) {
        // This starts the download; the transfer then advances as the loop below pumps the client.
        app::checkCorrections({http, store, console, clock, bankServer, false});
        // Real time, because the server is a real process and the virtual clock stays at kNow.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (http.busy() && std::chrono::steady_clock::now() < deadline) {
            http.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A download that hangs fails here after the deadline instead of blocking the whole run.
        EXPECT_FALSE(http.busy());
    }
    bool printed(std::string_view line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // For messages whose tail varies, such as the reason given for a network error.
    bool printedStart(std::string_view start) const {
        return std::any_of(lines.begin(), lines.end(),
                           [start](const auto& line) { return line.starts_with(start); });
    }
};

TEST_F(LiveDownload, AGoodTableReplacesTheFileAndIsStamped) {
    const std::string table = R"({"cn_113_1":{"Q":"更正後的題目"},"cn_113_5":{"R":"#"}})";
    TempFolder data;
    BankServerProcess server(data.path(), {"--corrections", writeFile("question.json", table).string()});
    ASSERT_NE(server.port(), 0);
    // Puts an older table in place, so the test covers replacing a file and not just creating one.
    ASSERT_TRUE(documents.write("downloadedQuestions.json", kEarlierTable));
    store.writeKey(keys::kLastDownloadTime, static_cast<double>(kNow - 3 * kDay));

    check(server.url(""));
    EXPECT_EQ(documents.read("downloadedQuestions.json"), table);
    // The stamp is the time of the virtual clock, written as whole seconds without a decimal
    // point.
    EXPECT_EQ(store.readKey(keys::kLastDownloadTime), std::to_string(kNow));
    // Compares the full list, so an extra line or another order fails too.
    EXPECT_EQ(lines, (std::vector<std::string>{"Progress Phase: began", "Successfully downloaded"}));
    EXPECT_FALSE(app::correctionsDue(store, kNow + kDay, false)) << "not again for two days";

    auto log = engine::readWholeFile(server.logFile());
    ASSERT_TRUE(log);
    // The same download seen from the server's side: the path asked for and the status sent.
    EXPECT_NE(log->find("GET /apps/quiz/Veltrano1/question.json 200"), std::string::npos);
}

// Whatever goes wrong, the earlier table and time stay byte for byte and the next start tries again.
TEST_F(LiveDownload, AFailedDownloadKeepsTheEarlierTableAndTime) {
    const fs::path loginPage = writeFile(
        "login.html", "<!DOCTYPE html><html><body><form action=\"/login\">請登入</form></body></html>");
    // Valid JSON, so it is the outer array that gets it refused and not a parse error.
    const fs::path array = writeFile("array.json", R"([{"cn_113_1":{"Q":"x"}}])");
    struct Case {
        const char* name;
        std::vector<std::string> serverOptions;
        bool stopped;
        const char* printedStart;
    };
    const std::vector<Case> cases = {
        {"no table for the edition", {"--status", "404"}, false, "Download failed - status 404"},
        {"server error", {"--status", "500"}, false, "Download failed - status 500"},
        {"a login page", {"--corrections", loginPage.string()}, false, "Download failed - the reply is no"},
        {"a broken table", {"--broken-body"}, false, "Download failed - the reply is no"},
        {"an array", {"--corrections", array.string()}, false, "Download failed - the reply is no"},
        {"a stopped server", {}, true, "Network error - download failed: "},
    };
    // The day is cast to an integer because to_string on a double would add six decimals. The
    // result is 1749740800, and the check below compares it as text.
    const std::string stamped = std::to_string(kNow - 3 * static_cast<std::int64_t>(kDay));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all rows. Without this, a line printed in an earlier row could
        // satisfy the checks of a later one.
        lines.clear();
        ASSERT_TRUE(documents.write("downloadedQuestions.json", kEarlierTable));
        store.writeKey(keys::kLastDownloadTime, stamped);
        TempFolder data;
        BankServerProcess server(data.path(), c.serverOptions);
        ASSERT_NE(server.port(), 0);
        // The server is started first so that it has a port, then stopped, which gives a
        // well-formed address where nothing answers.
        if (c.stopped)
            server.stop();

        check(server.url(""));
        EXPECT_EQ(documents.read("downloadedQuestions.json"), kEarlierTable);
        EXPECT_EQ(store.readKey(keys::kLastDownloadTime), stamped);
        EXPECT_TRUE(printed("Progress Phase: began"));
        EXPECT_TRUE(printedStart(c.printedStart));
        EXPECT_FALSE(printed("Successfully downloaded"));
        // Asked at the same kNow: the stamp is still three days old, so the failed attempt did not
        // count as a download.
        EXPECT_TRUE(app::correctionsDue(store, static_cast<double>(kNow), false))
            << "the next start tries again";
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(documents.root()))
            files.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order. The expected pair is the table and the file
        // that holds the time key, so a leftover partial download would show as a third name.
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"downloadedQuestions.json", "lastDownloadTime"}))
            << "nothing left beside them";
    }
}

// The app launched over the real client: the table the stand-in server ships arrives at start-up
// and the next quiz shows the corrected question.
TEST(CorrectionsDownloadInTheApp, TheShippedTableCorrectsTheNextQuiz) {
    TempFolder data;
    BankServerProcess server(
        data.path(),
        {"--corrections", (fs::path(VELTRANO_SOURCE_DIR) / "tools/bank-server/question.json").string()});
    ASSERT_NE(server.port(), 0);

    testhost::TestEngine engine;
    engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
    testhost::Driver driver{engine.runtime};
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    engine::ResourceFolder resources(VELTRANO_RESOURCE_DIR);
    engine::KeyStore store(documents);
    engine::TableStore tables(documents);
    engine::CurlHttpClient http(documents);
    // Ties the client to the engine's loop, so this test never pumps it by hand.
    engine::HttpOnLoop onLoop(engine.runtime.loop(), http);
    app::AppState state;
    app::AppConfig config;
    // The port is known only once the server runs, and the address has to be set before startUp,
    // which begins the download.
    config.addresses.bankServer = server.url("");
    app::AppContext context{engine.runtime, documents, store, tables, resources, http, state, config};
    store.writeKey(keys::kSettingRandom, 1); // the paper in its order

    app::startUp(context);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto downloaded = [&engine] {
        return std::find(engine.lines.begin(), engine.lines.end(), "Successfully downloaded") !=
               engine.lines.end();
    };
    // The network runs in real time, so the engine is run until idle again and again with short
    // sleeps, for at most ten seconds.
    while (!downloaded() && std::chrono::steady_clock::now() < deadline) {
        driver.runUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(downloaded());
    EXPECT_TRUE(std::find(engine.lines.begin(), engine.lines.end(), "Progress Phase: began") !=
                engine.lines.end());
    // The app stamps with the engine's clock here, not with kNow.
    EXPECT_EQ(store.readKey(keys::kLastDownloadTime), std::to_string(engine.clock.epochSeconds()));

    driver.advance(400);
    for (std::string_view step : {"國文", "單選題", "113 年考古題"}) {
        ASSERT_TRUE(driver.tap(step)) << step;
        // Gives the scene change time to finish before the next label is looked for.
        driver.advance(500);
        driver.runUntilIdle();
    }
    ASSERT_EQ(driver.currentScene(), "quiz");
    const auto texts = driver.visibleTexts();
    // Matches part of a text, so whatever else the quiz shows in the same text does not matter.
    auto shows = [&texts](std::string_view part) {
        return std::any_of(texts.begin(), texts.end(),
                           [part](const std::string& text) { return text.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(shows("下列各選項的文句，完全沒有錯別字的是：")) << "the corrected question";
    // The earlier wording is not contained in the corrected one, so this fails only if the old
    // question is on screen.
    EXPECT_FALSE(shows("下列文句，完全沒有錯別字的是："));
}

} // namespace
