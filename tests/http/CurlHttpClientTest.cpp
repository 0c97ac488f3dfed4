/*
 * Runs CurlHttpClient against a real server process on loopback and checks replies, downloads,
 * uploads, cancellation and errors. Callbacks run only inside pump(), so a test starts a request
 * and then loops in pumpUntil until the callback has set a local variable. The fixture keeps the
 * server's data and the client's documents in separate subfolders of one temporary folder, which
 * lets a test look at what each side has stored. send and fetch wrap a request and a download for
 * tests that need only the final result.
 */
#include "engine/http/CurlHttpClient.h"

#include "engine/http/Multipart.h"
#include "http/BankServerProcess.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using engine::DownloadEvent;
using engine::DownloadPhase;
using engine::HttpReply;
using engine::HttpRequest;

// Pumps until the condition holds, for at most ten seconds, so no test can hang.
template <typename Condition>
bool pumpUntil(engine::HttpClient& client, Condition done,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // The condition is tested before the clock, so one that already holds needs no pump, and one
    // met by the last pump still counts when the limit has just passed.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        client.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order; sorting makes the result comparable with
    // a written-out list.
    std::sort(names.begin(), names.end());
    return names;
}

class CurlHttpClientTest : public testing::Test {
  protected:
    fs::path serverData() {
        fs::path data = folder.path() / "server";
        fs::create_directories(data);
        return data;
    }

    // Turns the callback into a return value. On a time-out the expectation records a failure
    // without stopping the test, and the caller gets an empty optional.
    std::optional<HttpReply> send(HttpRequest request) {
        std::optional<HttpReply> reply;
        client.request(std::move(request), [&](const HttpReply& r) { reply = r; });
        EXPECT_TRUE(pumpUntil(client, [&] { return reply.has_value(); }));
        return reply;
    }

    // Holds copies of the event's fields, so they can be checked after the callback has returned.
    // phases lists the events in order of arrival; the other members are filled from the ended
    // event alone.
    struct DownloadOutcome {
        std::vector<DownloadPhase> phases;
        bool isError = false;
        int status = 0;
        std::string body;
    };
    // Downloads and accepts the result only when asked to and the status is a success.
    DownloadOutcome fetch(HttpRequest request, const std::string& fileName, bool acceptSuccess = true) {
        DownloadOutcome outcome;
        bool ended = false;
        client.download(std::move(request), fileName, [&](DownloadEvent& event) {
            outcome.phases.push_back(event.phase);
            if (event.phase != DownloadPhase::ended)
                return;
            ended = true;
            outcome.isError = event.isError;
            outcome.status = event.status;
            outcome.body = event.body;
            // accept() is called inside the callback because the event is only lent to it by
            // reference. A 404 or 500 is not accepted even when acceptSuccess is true.
            if (acceptSuccess && engine::isSuccessStatus(event.status)) {
                EXPECT_TRUE(event.accept());
            }
        });
        EXPECT_TRUE(pumpUntil(client, [&] { return ended; }));
        return outcome;
    }

    // The order of these members matters: documents is rooted in folder and client is built on
    // documents, so they are constructed in this order and destroyed in reverse.
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path() / "documents"};
    engine::CurlHttpClient client{documents};
};

TEST_F(CurlHttpClientTest, ShareCodesCountUpAndUsageCountsPerKey) {
    BankServerProcess server(serverData());
    ASSERT_NE(server.port(), 0);
    auto first = send({"GET", server.url("/apps/quiz/count.php")});
    auto second = send({"GET", server.url("/apps/quiz/count.php")});
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isError);
    EXPECT_EQ(first->status, 200);
    // The two codes are compared with each other and not with a fixed start, so 10001 followed by
    // 10002 passes, as does any other pair one apart that begins above 1.
    EXPECT_EQ(std::stoll(second->body), std::stoll(first->body) + 1);
    EXPECT_GT(std::stoll(first->body), 1);

    // Each key has a counter of its own that begins at 1: m1 gives 1 and then 2, while m2 starts
    // again at 1.
    EXPECT_EQ(send({"GET", server.url("/apps/quiz/Halvorin/count.php?key=m1")})->body, "1");
    EXPECT_EQ(send({"GET", server.url("/apps/quiz/Halvorin/count.php?key=m1")})->body, "2");
    EXPECT_EQ(send({"GET", server.url("/apps/quiz/Halvorin/count.php?key=m2")})->body, "1");

    auto log = engine::readWholeFile(server.logFile());
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("GET /apps/quiz/count.php 200"), std::string::npos);
    EXPECT_NE(log->find("GET /apps/quiz/Halvorin/count.php?key=m2 200"), std::string::npos);
}

TEST_F(CurlHttpClientTest, DownloadReplacesTheFileOnlyOnceAccepted) {
    const std::string table = R"({"cn_110_1":{"R":"#"},"cn_110_2":{"QQ":"新的文章"}})";
    ASSERT_TRUE(engine::writeFileAtomically(folder.path() / "corrections.json", table));
    BankServerProcess server(serverData(), {"--corrections", (folder.path() / "corrections.json").string()});
    ASSERT_NE(server.port(), 0);
    ASSERT_TRUE(documents.write("downloadedQuestions.json", "{}"));

    std::optional<std::string> heldWhenEnded;
    std::vector<DownloadPhase> phases;
    bool ended = false;
    client.download({"GET", server.url("/apps/quiz/Veltrano1/question.json")}, "downloadedQuestions.json",
                    [&](DownloadEvent& event) {
                        phases.push_back(event.phase);
                        if (event.phase != DownloadPhase::ended)
                            return;
                        ended = true;
                        EXPECT_FALSE(event.isError);
                        EXPECT_EQ(event.status, 200);
                        EXPECT_EQ(event.body, table);
                        // Read before accept() on purpose: at this point the target must still
                        // hold the old "{}", and the new table may appear only afterwards.
                        heldWhenEnded = documents.read("downloadedQuestions.json");
                        EXPECT_TRUE(event.accept());
                    });
    ASSERT_TRUE(pumpUntil(client, [&] { return ended; }));
    EXPECT_EQ(phases, (std::vector{DownloadPhase::began, DownloadPhase::ended}));
    EXPECT_EQ(heldWhenEnded, "{}");
    EXPECT_EQ(documents.read("downloadedQuestions.json"), table);
    // The target must be the only entry, so a temporary file left behind by the download would
    // fail here.
    EXPECT_EQ(folderNames(documents.root()), std::vector<std::string>{"downloadedQuestions.json"});
    EXPECT_FALSE(client.busy());
}

// Whatever goes wrong, the earlier file stays byte for byte and nothing is left beside it.
TEST_F(CurlHttpClientTest, FailedOrRejectedDownloadsKeepTheEarlierFile) {
    const std::string earlier = "[{\"N\":\"12345_1\",\"Q\":\"舊的題目\"}]\r\n";
    // One way for a download to leave the file alone. isError and status are what the ended event
    // must report: an HTTP answer such as 404 is not an isError, while a time-out is one and has
    // status 0.
    struct Case {
        const char* name;
        std::vector<std::string> serverOptions;
        std::string path;
        long long timeoutMs;
        bool acceptSuccess;
        bool isError;
        int status;
    };
    const std::vector<Case> cases = {
        {"unknown code", {}, "/apps/quiz/uploadedQuiz/12345.json", 0, true, false, 404},
        {"server error", {"--status", "500"}, "/apps/quiz/uploadedQuiz/12345.json", 0, true, false, 500},
        {"caller rejects", {"--broken-body"}, "/apps/quiz/Veltrano1/question.json", 0, false, false, 200},
        {"time-out", {"--stall-ms", "5000"}, "/apps/quiz/uploadedQuiz/12345.json", 300, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        // Each row gets its own server and data folder. The documents folder is shared by the
        // rows, so the earlier file is written again before each download.
        BankServerProcess server(data.path(), c.serverOptions);
        ASSERT_NE(server.port(), 0);
        ASSERT_TRUE(documents.write("downloadedQuiz_12345.json", earlier));

        // Taken once the server is up, so that its start-up time does not count against the limit
        // below.
        auto started = std::chrono::steady_clock::now();
        HttpRequest request{"GET", server.url(c.path), {{"Cache-Control", "no-cache"}}, "", c.timeoutMs};
        DownloadOutcome outcome = fetch(request, "downloadedQuiz_12345.json", c.acceptSuccess);
        EXPECT_EQ(outcome.phases, (std::vector{DownloadPhase::began, DownloadPhase::ended}));
        EXPECT_EQ(outcome.isError, c.isError);
        EXPECT_EQ(outcome.status, c.status);
        if (c.timeoutMs > 0) {
            // The server is told to stall for 5000 ms, so ending within three seconds shows that
            // the request's own limit of 300 ms cut it short.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
            EXPECT_FALSE(outcome.body.empty()) << "an error says what went wrong";
        }
        EXPECT_EQ(documents.read("downloadedQuiz_12345.json"), earlier);
        EXPECT_EQ(folderNames(documents.root()), std::vector<std::string>{"downloadedQuiz_12345.json"});
    }
}

TEST_F(CurlHttpClientTest, MultipartUploadIsStoredByteForByteAndServedBack) {
    BankServerProcess server(serverData());
    ASSERT_NE(server.port(), 0);
    // Line breaks of both kinds, a line that looks like a boundary, quotes, a NUL and Chinese.
    std::string bank = "[{\"N\":\"1\",\"Q\":\"下列何者正確？\\\"引號\\\"\"}]\r\n--\r\n--boundary\n";
    // The NUL is added as a string of length one, because text appended as a C string would end at
    // it. The space after \xff ends the hex escape, which would otherwise take in the "e" of
    // "end".
    bank += std::string(1, '\0') + "\xff end";
    ASSERT_TRUE(documents.write("myQuiz_1700000000.json", bank));

    engine::MultipartBody form;
    ASSERT_TRUE(form.addHeader("Customer-Header", "Custom Header Value"));
    // The last argument is the name sent with the form and differs from the local file's name; the
    // server stores the upload under the sent name.
    ASSERT_TRUE(form.addFile("myfile", *documents.pathOf("myQuiz_1700000000.json"), "application/json",
                             "12345.json"));
    auto reply = send({"POST", server.url("/apps/quiz/uploadQuiz.php"), form.headers(), form.body()});
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->isError);
    // The server reports a refused upload through the body "Error", so a reply without isError is
    // not enough to show that the file was kept.
    EXPECT_NE(reply->body, "Error");
    EXPECT_EQ(engine::readWholeFile(folder.path() / "server/uploadedQuiz/12345.json"), bank);

    DownloadOutcome outcome =
        fetch({"GET", server.url("/apps/quiz/uploadedQuiz/12345.json")}, "downloadedQuiz_12345.json");
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(documents.read("downloadedQuiz_12345.json"), bank);
}

// The file name becomes a path on the server, so only the names it serves are kept.
TEST_F(CurlHttpClientTest, UploadsUnderNamesTheServerDoesNotServeAreRefused) {
    BankServerProcess server(serverData());
    ASSERT_NE(server.port(), 0);
    ASSERT_TRUE(documents.write("bundle.json", "{}"));
    struct Case {
        const char* script;
        const char* fileName;
        bool kept;
    };
    // For uploadQuiz.php, eight digits are kept while four or nine are not, and a letter among the
    // digits or another extension is refused. uploadData.php also keeps letters, but not a parent
    // path, a second dot or a bare ".json".
    const std::vector<Case> cases = {
        {"/apps/quiz/uploadQuiz.php", "12345678.json", true},
        {"/apps/quiz/uploadQuiz.php", "1234.json", false},
        {"/apps/quiz/uploadQuiz.php", "123456789.json", false},
        {"/apps/quiz/uploadQuiz.php", "12a45.json", false},
        {"/apps/quiz/uploadQuiz.php", "12345.txt", false},
        {"/apps/quiz/uploadQuiz.php", "../12345.json", false},
        {"/apps/uploadData.php", "A1B2C3D4E5.json", true},
        {"/apps/uploadData.php", "../count.json", false},
        {"/apps/uploadData.php", "a.b.json", false},
        {"/apps/uploadData.php", ".json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.fileName);
        engine::MultipartBody form;
        ASSERT_TRUE(form.addFile("myfile", *documents.pathOf("bundle.json"), "application/json", c.fileName));
        auto reply = send({"POST", server.url(c.script), form.headers(), form.body()});
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body == "Error", !c.kept);
    }
    // A form without the field "myfile" is refused too.
    engine::MultipartBody other;
    ASSERT_TRUE(
        other.addFile("otherfile", *documents.pathOf("bundle.json"), "application/json", "12345.json"));
    EXPECT_EQ(send({"POST", server.url("/apps/quiz/uploadQuiz.php"), other.headers(), other.body()})->body,
              "Error");

    // Only the kept rows may have left files. This also covers the form with the wrong field,
    // whose file name 12345.json would have been acceptable in itself.
    EXPECT_EQ(folderNames(folder.path() / "server/uploadedQuiz"), std::vector<std::string>{"12345678.json"});
    EXPECT_EQ(folderNames(folder.path() / "server/backup"), std::vector<std::string>{"A1B2C3D4E5.json"});
    EXPECT_EQ(send({"GET", server.url("/apps/backup/A1B2C3D4E5.json")})->body, "{}");
    // Percent-encoding hides the slash (%2F) and the dot (%2E): "..%2Fcount.json" decodes to
    // "../count.json". Such paths must end in the same 404 as an unknown name.
    for (const char* path : {"/apps/backup/NOSUCHID.json", "/apps/backup/..%2Fcount.json",
                             "/apps/backup/%2E%2E.json", "/apps/quiz/uploadedQuiz/..%2F..%2Fcount.json"})
        EXPECT_EQ(send({"GET", server.url(path)})->status, 404) << path;
}

TEST_F(CurlHttpClientTest, StoppedServerIsAnErrorNotAReply) {
    BankServerProcess server(serverData());
    ASSERT_NE(server.port(), 0);
    std::string url = server.url("/apps/quiz/count.php");
    // stop() returns only after the child has been reaped, so the requests below meet a closed
    // port and not a server that is still shutting down.
    server.stop();

    auto reply = send({"GET", url});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isError);
    // Without an HTTP answer there is no status to give, so it is 0 and the body carries the error
    // text.
    EXPECT_EQ(reply->status, 0);
    EXPECT_FALSE(reply->body.empty());

    ASSERT_TRUE(documents.write("downloadedQuestions.json", "{\"old\":{}}"));
    DownloadOutcome outcome = fetch({"GET", url}, "downloadedQuestions.json");
    EXPECT_TRUE(outcome.isError);
    EXPECT_EQ(documents.read("downloadedQuestions.json"), "{\"old\":{}}");
}

TEST_F(CurlHttpClientTest, CancelledRequestNeverCallsBack) {
    BankServerProcess server(serverData(), {"--stall-ms", "300"});
    ASSERT_NE(server.port(), 0);
    bool called = false;
    auto id =
        client.request({"GET", server.url("/apps/quiz/count.php")}, [&](const HttpReply&) { called = true; });
    std::optional<HttpReply> other;
    client.request({"GET", server.url("/apps/quiz/count.php")}, [&](const HttpReply& r) { other = r; });
    // One pump lets both requests get under way, and the 300 ms stall keeps the first from
    // finishing before it is cancelled.
    client.pump();
    client.cancel(id);
    // The second request went out after the cancelled one and meets the same stall, so waiting for
    // it gives a stray callback time to show itself.
    ASSERT_TRUE(pumpUntil(client, [&] { return other.has_value(); }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(client.busy());
}

TEST_F(CurlHttpClientTest, RefusedTargetsAndAddressesEndInAnErrorOnTheNextPump) {
    // A parent path, an absolute path and an empty name must each be refused as a download target.
    for (std::string fileName : {"../outside.json", "/etc/passwd", ""}) {
        SCOPED_TRACE(fileName);
        bool delivered = false;
        bool isError = false;
        client.download({"GET", "http://127.0.0.1:1/x.json"}, fileName, [&](DownloadEvent& event) {
            if (event.phase == DownloadPhase::ended) {
                delivered = true;
                isError = event.isError;
            }
        });
        EXPECT_FALSE(delivered) << "callbacks run only inside pump()";
        ASSERT_TRUE(pumpUntil(client, [&] { return delivered; }));
        EXPECT_TRUE(isError);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "outside.json"));

    // libcurl can itself read file: addresses, so without a limit on schemes this request could
    // succeed with the content of a local file.
    auto reply = send({"GET", "file:///etc/hostname"});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isError);
}

} // namespace
