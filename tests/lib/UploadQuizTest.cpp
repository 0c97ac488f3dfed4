/*
 * Checks how quiz banks are exchanged under numeric share codes, using files in a temporary folder
 * and no network. Requests are built and inspected without being sent, and replies are made by
 * hand and passed through the fixture's finish. A code becomes part of a file name and of an
 * address, so its form is tested first and again where a code enters a download or a deletion. A
 * finished download touches two files, the bank and the list of downloaded banks, and the cases
 * check that they change together or not at all.
 */
#include "app/lib/uploadQuiz.h"

#include "engine/http/Multipart.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace uq = app::uploadQuiz;
using engine::Json;

TEST(ShareCodes, OnlyDigitsNameAFileOrAnAddress) {
    for (const char* code : {"12345", "1", "00000", "99999999"})
        EXPECT_TRUE(uq::isShareCode(code)) << code;
    // The whole string has to be plain digits: full-width digits fail, and so does a trailing line
    // break, although shareCodeFromReply strips one from a service reply.
    for (const char* code : {"", "1234a", "../12", "12 34", "１２３４５", "12345\n", "-1234", "12.34"})
        EXPECT_FALSE(uq::isShareCode(code)) << code;
}

TEST(ShareCodes, TheCodeServiceReplyBecomesACodeOnlyAsANumberAboveOne) {
    struct Case {
        std::string reply;
        std::optional<std::string> code;
    };
    // White space around the reply is dropped, and what is left has to be digits throughout with a
    // value above one. "0001" has the length of a code but the value 1, so it gives none.
    for (const Case& c : std::vector<Case>{
             {"12345", "12345"},
             {"12345\r\n", "12345"},
             {" 2 ", "2"},
             {"1", std::nullopt},
             {"0", std::nullopt},
             {"0001", std::nullopt},
             {"", std::nullopt},
             {"abc", std::nullopt},
             {"12a45", std::nullopt},
             {"-5", std::nullopt},
             {"1e5", std::nullopt},
             {"Error", std::nullopt},
         })
        EXPECT_EQ(uq::shareCodeFromReply(c.reply), c.code) << c.reply;
}

// Members are built in the order they are declared, so the folder has to come before the documents
// and the documents before the two stores that use them.
struct Documents : ::testing::Test {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keys{documents};
    engine::TableStore tables{documents};

    // Builds the event of a transfer that has ended and hands it to finishDownload, so a case
    // supplies just the reply: an error flag, a status and a body.
    uq::FinishedDownload finish(std::string_view code, engine::HttpReply reply) {
        engine::DownloadEvent event(engine::DownloadPhase::ended,
                                    "downloadedQuiz_" + std::string(code) + ".json", std::move(reply),
                                    documents);
        return uq::finishDownload(tables, code, event);
    }
};

TEST_F(Documents, TheCoolDownCountsThirtySecondsEitherWayRound) {
    constexpr std::int64_t kLast = 1709855970;
    struct Case {
        std::int64_t now;
        std::optional<std::int64_t> wait;
    };
    keys.writeKey("lastUploadQuizTime", static_cast<long long>(kLast));
    // The wait is 30 less the distance between the two times, in either direction: 12 seconds
    // later leaves 18, and a clock set back by 10 seconds leaves 20. At exactly 30 the result is a
    // wait of 0, which is still a value; the empty result starts at 31. A caller therefore has to
    // tell 0 from no wait.
    for (const Case& c : std::vector<Case>{{kLast, 30},
                                           {kLast + 12, 18},
                                           {kLast + 30, 0},
                                           {kLast + 31, std::nullopt},
                                           {kLast - 10, 20},
                                           {kLast - 31, std::nullopt}})
        EXPECT_EQ(uq::uploadWaitSeconds(keys, c.now), c.wait) << c.now - kLast;
    keys.writeKey("lastUploadQuizTime", "0");
    EXPECT_EQ(uq::uploadWaitSeconds(keys, kLast), std::nullopt) << "never uploaded";
    uq::recordUploadTime(keys, kLast + 100);
    EXPECT_EQ(keys.readKey("lastUploadQuizTime"), "1709856070");
}

TEST_F(Documents, TheUploadSendsTheBankFileAsStoredUnderTheCode) {
    // The text is compared as stored, so the upload must not parse and rewrite it. The id keeps
    // its old prefix 7 although the file travels as 12345.json.
    const std::string stored = R"([{"N":"7_1","Q":"問","A":"a"}])";
    ASSERT_TRUE(documents.write("myQuiz_7.json", stored));
    const auto request = uq::uploadRequest(documents, "http://bank", "7", "12345");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->url, "http://bank/apps/quiz/uploadQuiz.php");
    EXPECT_NE(std::find(request->headers.begin(), request->headers.end(),
                        engine::HttpHeader{"Customer-Header", "Custom Header Value"}),
              request->headers.end());
    // The boundary is taken from the request's own header, so the case also fails when header and
    // body disagree about it.
    std::optional<std::string> boundary;
    for (const auto& header : request->headers)
        if (header.name == "Content-Type")
            boundary = engine::multipartBoundary(header.value);
    ASSERT_TRUE(boundary);
    const auto parts = engine::parseMultipart(request->body, *boundary);
    ASSERT_TRUE(parts);
    EXPECT_EQ(*parts,
              (std::vector<engine::MultipartPart>{{"myfile", "12345.json", "application/json", stored}}));

    EXPECT_FALSE(uq::uploadRequest(documents, "http://bank", "7", "12/45")) << "a code that is not digits";
    EXPECT_FALSE(uq::uploadRequest(documents, "http://bank", "8", "12345")) << "no bank file";
}

TEST_F(Documents, TheDownloadAsksForTheCodesFileUncachedWithinEightSeconds) {
    const engine::HttpRequest request = uq::downloadRequest("http://bank", "12345");
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, "http://bank/apps/quiz/uploadedQuiz/12345.json");
    // The header list is compared whole, so an added header fails the case as well.
    EXPECT_EQ(request.headers, (engine::HttpHeaders{{"Cache-Control", "no-cache"}}));
    EXPECT_EQ(request.timeoutMs, 8000);
}

TEST_F(Documents, ADownloadedBankGetsTheCodesIdsAndOneListEntryPerCode) {
    Json bank = Json::array();
    // The incoming ids run 999_7, 999_14 and so on, so neither their prefix nor their numbers can
    // pass for the expected 12345_1 to 12345_12.
    for (int i = 1; i <= 12; ++i)
        bank.push_back({{"N", "999_" + std::to_string(i * 7)}, {"Q", "q"}, {"A", "a"}, {"R", "A"}});
    auto done = finish("12345", {false, 200, bank.dump()});
    EXPECT_EQ(done.outcome, uq::DownloadOutcome::done);
    EXPECT_EQ(done.title, "未命名的試題");
    // A missing file reads as null here, and the size check then ends the case before any record
    // is indexed.
    const Json stored = tables.readTableFile("downloadedQuiz_12345.json").value_or(nullptr);
    ASSERT_EQ(stored.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(stored[i]["N"], "12345_" + std::to_string(i + 1));
    EXPECT_FALSE(stored[0].contains("fileName")) << "the default title goes to the list alone";

    bank[0]["fileName"] = "新標題";
    // Overwriting the list drops the entry made by the first download. The next download has to
    // add its entry behind 777777, and the one after it has to find that entry again instead of
    // adding a second.
    tables.writeTableFile(Json::array({{{"code", "777777"}, {"fileName", "別的"}}}), "downloadedList.json");
    done = finish("12345", {false, 200, bank.dump()});
    EXPECT_EQ(done.title, "新標題");
    done = finish("12345", {false, 200, bank.dump()});
    EXPECT_EQ(tables.readTableFile("downloadedList.json"),
              Json::array(
                  {{{"code", "777777"}, {"fileName", "別的"}}, {{"code", "12345"}, {"fileName", "新標題"}}}));
}

TEST_F(Documents, AFailedDownloadKeepsTheBankDownloadedBefore) {
    const Json earlier = Json::array({{{"N", "12345_1"}, {"Q", "舊的"}}});
    tables.writeTableFile(earlier, "downloadedQuiz_12345.json");
    const Json list = Json::array({{{"code", "12345"}, {"fileName", "舊"}}});
    tables.writeTableFile(list, "downloadedList.json");
    struct Case {
        engine::HttpReply reply;
        uq::DownloadOutcome outcome;
    };
    // A transport error has an outcome of its own; the other failures all count as not found. The
    // reply with status 500 carries a usable bank, so the status alone must refuse it. With status
    // 200 the body still has to be a filled array of objects whose Q and fileName, where present,
    // have the right type.
    for (const Case& c : std::vector<Case>{
             {{true, 0, "Timeout was reached"}, uq::DownloadOutcome::networkError},
             {{false, 404, "Not Found"}, uq::DownloadOutcome::notFound},
             {{false, 500, "[{\"Q\":\"x\"}]"}, uq::DownloadOutcome::notFound},
             {{false, 200, "{\"broken"}, uq::DownloadOutcome::notFound},
             {{false, 200, "[]"}, uq::DownloadOutcome::notFound},
             {{false, 200, "{\"Q\":\"x\"}"}, uq::DownloadOutcome::notFound},
             {{false, 200, "[{\"Q\":\"x\"}, 3]"}, uq::DownloadOutcome::notFound},
             {{false, 200, "[{\"Q\":[\"x\"]}]"}, uq::DownloadOutcome::notFound},
             {{false, 200, "[{\"Q\":\"x\",\"fileName\":{}}]"}, uq::DownloadOutcome::notFound},
         }) {
        EXPECT_EQ(finish("12345", c.reply).outcome, c.outcome) << c.reply.body;
        // Both files are read again after each reply, so a reply that damages one is named by its
        // body in the message.
        EXPECT_EQ(tables.readTableFile("downloadedQuiz_12345.json"), earlier) << c.reply.body;
        EXPECT_EQ(tables.readTableFile("downloadedList.json"), list) << c.reply.body;
    }
    // The body is a good bank this time, so the refusal comes from the code alone.
    EXPECT_EQ(finish("../x", {false, 200, earlier.dump()}).outcome, uq::DownloadOutcome::notFound);
}

TEST_F(Documents, DeletingADownloadedBankTakesExactlyItsEntryAndFile) {
    // The third entry has a code that is no number and points at another file of the folder, as a
    // damaged list might.
    tables.writeTableFile(Json::array({{{"code", "11111"}, {"fileName", "一"}},
                                       {{"code", "22222"}, {"fileName", "二"}},
                                       {{"code", "../myQuizList"}, {"fileName", "壞"}}}),
                          "downloadedList.json");
    for (const char* code : {"11111", "22222"})
        tables.writeTableFile(Json::array({{{"Q", code}}}), std::string("downloadedQuiz_") + code + ".json");
    tables.writeTableFile(Json::array(), "myQuizList.json");
    std::vector<std::string> lines;
    engine::Console console([&](std::string_view line) { lines.emplace_back(line); });

    EXPECT_TRUE(uq::deleteDownloadedBank(tables, documents, console, "11111"));
    EXPECT_FALSE(documents.exists("downloadedQuiz_11111.json"));
    EXPECT_TRUE(documents.exists("downloadedQuiz_22222.json"));
    EXPECT_EQ(uq::readDownloadedList(tables).size(), 2u);
    EXPECT_EQ(lines, std::vector<std::string>{"Directory removed!"});

    EXPECT_TRUE(uq::deleteDownloadedBank(tables, documents, console, "../myQuizList"));
    EXPECT_TRUE(documents.exists("myQuizList.json")) << "a code read back is checked before a deletion";
    // Of three entries the first deletion took one. The second call answers true but removes
    // nothing, so the count stays at two and the odd entry is still listed.
    EXPECT_EQ(uq::readDownloadedList(tables).size(), 2u);
}

} // namespace
