/*
 * Checks a client that answers from replies set per address instead of from a network. A reply
 * gives the error flag, status, body and delay in milliseconds, and the delay runs on a clock that
 * the test supplies. Here that clock is the plain number now, which a test raises by hand before
 * it calls pump() to deliver what has fallen due.
 */
#include "engine/http/ScriptedHttpClient.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::DownloadEvent;
using engine::DownloadPhase;
using engine::HttpReply;
using Reply = engine::ScriptedHttpClient::Reply;

class ScriptedHttpClientTest : public testing::Test {
  protected:
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    long long now = 1000;
    // The lambda reads now afresh at each call, so raising now is enough to move the client's
    // time.
    engine::ScriptedHttpClient client{documents, [this] { return now; }};
};

TEST_F(ScriptedHttpClientTest, RepliesArriveInDueOrderOnTheGivenClock) {
    client.setReply("http://bank/slow", {false, 200, "slow", 500});
    client.setReply("http://bank/fast", {false, 201, "fast", 100});
    client.setReply("http://bank/down", {true, 0, "connection refused", 50});
    std::vector<std::string> arrived;
    auto record = [&](const HttpReply& reply) {
        arrived.push_back(reply.body + (reply.isError ? "!" : "") + std::to_string(reply.status));
    };
    client.request({"GET", "http://bank/slow"}, record);
    client.request({"GET", "http://bank/fast"}, record);
    client.request({"GET", "http://bank/down"}, record);
    client.request({"GET", "http://bank/unscripted"}, record);

    // Due times are absolute: the address without a reply is due at 1000, and once it is gone the
    // earliest is "down" at 1000 + 50.
    EXPECT_EQ(client.nextDueMs(), 1000);
    client.pump();
    EXPECT_EQ(arrived.size(), 1u) << "an address without a reply fails at once";
    EXPECT_EQ(client.nextDueMs(), 1050);
    EXPECT_TRUE(arrived[0].ends_with("!0"));
    now += 99;
    client.pump();
    // At 1099 "down" (1050) has arrived and "fast" (1100) has not; one millisecond more brings it.
    EXPECT_EQ(arrived.size(), 2u);
    now += 1;
    client.pump();
    EXPECT_EQ(arrived.back(), "fast201");
    EXPECT_TRUE(client.busy());
    now += 1000;
    client.pump();
    // Comparing arrived[0] with itself leaves the wording of that error open, so the line checks
    // the other three and the order.
    EXPECT_EQ(arrived, (std::vector<std::string>{arrived[0], "connection refused!0", "fast201", "slow200"}));
    EXPECT_FALSE(client.busy());
    EXPECT_FALSE(client.nextDueMs());
}

TEST_F(ScriptedHttpClientTest, DelayBeyondTheTimeOutIsAnErrorAtTheTimeOut) {
    client.setReply("http://bank/stall", {false, 200, "late", 10000});
    std::optional<HttpReply> reply;
    client.request({"GET", "http://bank/stall", {}, "", 8000}, [&](const HttpReply& r) { reply = r; });
    // The limit of 8000 ms is shorter than the delay of 10000, so the error is due at 1000 + 8000
    // = 9000. At 8999 nothing may have come.
    now += 7999;
    client.pump();
    EXPECT_FALSE(reply);
    now += 1;
    client.pump();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isError);
}

TEST_F(ScriptedHttpClientTest, LogsMethodHeadersBodyAndMultipartParts) {
    ASSERT_TRUE(documents.write("myQuiz_7.json", "[{\"N\":\"7_1\"}]"));
    engine::MultipartBody form;
    ASSERT_TRUE(form.addHeader("Customer-Header", "Custom Header Value"));
    ASSERT_TRUE(form.addFile("myfile", *documents.pathOf("myQuiz_7.json"), "application/json", "20001.json"));
    client.request({"POST", "http://bank/apps/quiz/uploadQuiz.php", form.headers(), form.body()},
                   [](const HttpReply&) {});
    client.download(
        {"GET", "http://bank/apps/quiz/uploadedQuiz/20001.json", {{"Cache-Control", "no-cache"}}, "", 8000},
        "downloadedQuiz_20001.json", [](DownloadEvent&) {});

    // Nothing has been pumped so far: request() and download() fill the log themselves when they
    // are called.
    const auto& log = client.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].url, "http://bank/apps/quiz/uploadQuiz.php");
    // Added as "Customer-Header" and looked up in lower case, since header names are matched
    // without regard to case.
    EXPECT_EQ(log[0].header("customer-header"), "Custom Header Value");
    EXPECT_EQ(log[0].body, form.body());
    EXPECT_EQ(log[0].parts, (std::vector<engine::MultipartPart>{
                                {"myfile", "20001.json", "application/json", "[{\"N\":\"7_1\"}]"}}));
    EXPECT_EQ(log[1].method, "GET");
    EXPECT_EQ(log[1].header("Cache-Control"), "no-cache");
    EXPECT_EQ(log[1].timeoutMs, 8000);
    EXPECT_EQ(log[1].fileName, "downloadedQuiz_20001.json");
    EXPECT_TRUE(log[1].parts.empty());
    client.clearRequests();
    EXPECT_TRUE(client.requests().empty());
}

TEST_F(ScriptedHttpClientTest, DownloadWritesOnlyWhatTheCallerAccepts) {
    client.setReply("http://bank/table.json", {false, 200, "{\"new\":{}}", 300});
    client.setReply("http://bank/missing.json", {false, 404, "Not Found", 0});
    // expected is the file's content after the download: the new table if it was accepted,
    // otherwise the old text written at the start of each round.
    struct Case {
        const char* url;
        bool accept;
        std::string expected;
    };
    for (const Case& c : {Case{"http://bank/table.json", true, "{\"new\":{}}"},
                          Case{"http://bank/table.json", false, "{\"old\":{}}"},
                          Case{"http://bank/missing.json", true, "{\"old\":{}}"},
                          Case{"http://bank/unscripted.json", true, "{\"old\":{}}"}}) {
        SCOPED_TRACE(std::string(c.url) + (c.accept ? " accepted" : " rejected"));
        ASSERT_TRUE(documents.write("downloadedQuestions.json", "{\"old\":{}}"));
        std::vector<DownloadPhase> phases;
        bool accepted = false;
        client.download({"GET", c.url}, "downloadedQuestions.json", [&](DownloadEvent& event) {
            phases.push_back(event.phase);
            // The && calls accept() here only for the began event, where it must return false.
            EXPECT_FALSE(event.phase == DownloadPhase::began && event.accept()) << "nothing to accept yet";
            if (event.phase == DownloadPhase::ended && c.accept)
                accepted = event.accept();
        });
        client.pump();
        // Only the first phase is checked before the clock moves, since an answer without delay
        // may already have ended in the same pump.
        EXPECT_EQ(phases.front(), DownloadPhase::began) << "began comes at the first pump";
        now += 300;
        client.pump();
        EXPECT_EQ(phases, (std::vector{DownloadPhase::began, DownloadPhase::ended}));
        // accept() must return true exactly when the file changes, so it gives false for the 404
        // and the unscripted address although the caller asks for them.
        EXPECT_EQ(accepted, c.expected == "{\"new\":{}}");
        EXPECT_EQ(documents.read("downloadedQuestions.json"), c.expected);
    }
}

TEST_F(ScriptedHttpClientTest, CallbacksMayRequestAndCancelWithoutRunningAhead) {
    client.setReply("http://bank/a", {false, 200, "a", 0});
    int replies = 0;
    // A std::function and not auto, because the lambda names itself, which a variable declared
    // with auto cannot do in its own initialiser.
    std::function<void(const HttpReply&)> askAgain = [&](const HttpReply&) {
        ++replies;
        client.request({"GET", "http://bank/a"}, askAgain);
    };
    client.request({"GET", "http://bank/a"}, askAgain);
    bool cancelledCalled = false;
    // Declared ahead of the request that sets it: the callback before it captures the id by
    // reference and reads it only when pumped, by which time it is known.
    engine::RequestId second = 0;
    client.request({"GET", "http://bank/a"}, [&](const HttpReply&) { client.cancel(second); });
    second = client.request({"GET", "http://bank/a"}, [&](const HttpReply&) { cancelledCalled = true; });

    // All three requests have no delay and fall due in this pump. They run in the order they were
    // made, so the second cancels the third just before its turn.
    client.pump();
    EXPECT_EQ(replies, 1) << "the request made inside the callback waits for the next pump";
    EXPECT_FALSE(cancelledCalled);
    client.pump();
    // Each pump answers one request of the chain and leaves the next one waiting, so the count
    // goes up by one per pump.
    EXPECT_EQ(replies, 2);
}

} // namespace
