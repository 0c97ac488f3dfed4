/*
 * Builds the list of a user's own or downloaded question banks on a scripted host and checks what
 * it draws, stores and requests. Each test puts banks into the documents first and then calls
 * open(), because the list reads its tables as it is built. Taps, alert answers and clock steps
 * then go through the driver, and the results are read back from rows, tables, HTTP requests and
 * the shared state. The first half uses the rig's default list. The second half passes another
 * bank name, which brings an all-papers row, star figures and a dialog for entering codes.
 */
#include "UserBanksRig.h"
#include "app/level1/UserBankRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Json;
using testing::ElementsAre;

// The ids name the bank files, as in myQuiz_1709855970.json, and stand as numbers in the list
// table, so two banks of one test must not share an id.
constexpr long long kFirst = 1709855970;
constexpr long long kSecond = 1709856000;
constexpr long long kThird = 1709856100;

// Keeps the order in which the texts were found, so ElementsAre checks their order in the row as
// well as their wording.
std::vector<std::string> labels(const std::vector<testhost::FoundObject>& found) {
    std::vector<std::string> texts;
    for (const auto& f : found)
        texts.push_back(f.text);
    return texts;
}

// Inheriting the rig gives each test a new host, new documents and new state, since gtest
// constructs the fixture anew for every test.
struct OwnBanks : testing::Test, UserBanksRig {};

TEST_F(OwnBanks, OneRowPerBankWithAFileInListOrderAndTheEmptyOnesDropped) {
    addOwnBank(kFirst, "甲卷", 2);
    addOwnBank(kSecond, "乙卷", 0); // a file holding no record
    addOwnBank(kThird, "丙卷", 1, 0, "10001");
    // The table is read back and extended, not replaced, so the three banks added above stay in
    // it. The id of the extra entry belongs to no bank file.
    Json list = *table("myQuizList.json");
    list.push_back({{"title", "沒存過"}, {"id", kThird + 5}}); // started, never saved
    writeTable("myQuizList.json", list);
    open();

    EXPECT_THAT(labels(textsInRow(1)), ElementsAre("甲卷"));
    EXPECT_THAT(labels(textsInRow(2)), ElementsAre("丙卷", "試題代碼 : 10001"));
    EXPECT_TRUE(textsInRow(3).empty());
    // Opening the list also rewrites its table: of four entries only the two banks with questions
    // stay, and the code of the second is kept.
    EXPECT_EQ(*table("myQuizList.json"),
              Json::array({{{"title", "甲卷"}, {"id", kFirst}},
                           {{"title", "丙卷"}, {"id", kThird}, {"code", "10001"}}}));
    EXPECT_TRUE(driver.topmostVisibleText("+"));
    EXPECT_FALSE(driver.topmostVisibleText("隨機試題")) << "the all-papers row has no height and no label";
    for (int row : {1, 2}) {
        EXPECT_THAT(picturesInRow(row), ElementsAre("images/edit.png")) << "no stars, an edit icon";
        EXPECT_EQ(textsInRow(row).back().text.find('%'), std::string::npos);
    }
}

TEST_F(OwnBanks, WithoutBanksOnlyThePlusButtonShows) {
    open();
    EXPECT_TRUE(textsInRow(1).empty());
    EXPECT_TRUE(driver.topmostVisibleText("+"));
    EXPECT_FALSE(driver.topmostVisibleText("繼 續 測 驗"));
    // No bank was added here, yet the table must be readable after opening and hold an empty
    // array.
    EXPECT_EQ(*table("myQuizList.json"), Json::array());
}

TEST_F(OwnBanks, ABankRowPlaysItsCompleteQuestionsUnderItsTitle) {
    addOwnBank(kFirst, "甲卷", 3, 2);
    // Overwrites the file addOwnBank has just made, under the same name. Of five questions three
    // are complete, and one of those gets the "#", which leaves two to play.
    writeTable("myQuiz_" + std::to_string(kFirst) + ".json", [] {
        Json bank = bankFile(std::to_string(kFirst), 3, 2);
        bank[1]["R"] = "#"; // a free point is never listed
        return bank;
    }());
    open();
    ASSERT_TRUE(tapText("甲卷"));
    ASSERT_EQ(driver.currentScene(), "quiz");
    EXPECT_EQ(state.quizArray.size(), 2u);
    // The questions carry the id of their bank as text, which tells them apart from those of
    // another bank.
    for (const auto& question : state.quizArray)
        EXPECT_EQ(question->Y, std::to_string(kFirst));
}

TEST_F(OwnBanks, PlusAndEditHandTheEditorANewBankOrTheChosenOne) {
    addOwnBank(kFirst, "甲卷", 2);
    addOwnBank(kSecond, "乙卷", 2);
    open();
    ASSERT_TRUE(tapText("+"));
    ASSERT_EQ(driver.currentScene(), "addQuestion");
    ASSERT_TRUE(editorVisit);
    EXPECT_EQ(editorVisit->addQuestionPath, std::nullopt);
    EXPECT_EQ(editorVisit->quizArraySize, 0u);
    EXPECT_EQ(editorVisit->nowNum, 0);

    // A number other than zero is left behind on purpose: the zero expected below then proves that
    // choosing edit resets it.
    state.nowNum = 4;
    go("level1");
    openMenu(2);
    ASSERT_TRUE(tapText("修改試題"));
    ASSERT_EQ(driver.currentScene(), "addQuestion");
    // Both banks have questions, so row 2 is the second bank. The editor gets its id as text,
    // while the plus button leaves the path unset.
    EXPECT_EQ(editorVisit->addQuestionPath, std::to_string(kSecond));
    EXPECT_EQ(editorVisit->quizArraySize, 0u);
    EXPECT_EQ(editorVisit->nowNum, 0);
}

TEST_F(OwnBanks, TheMenuShowsTheCodeAndLocksRowsOnlyAtFirst) {
    addOwnBank(kFirst, "甲卷", 2, 0, "10001");
    open();
    openMenu(1);
    for (const char* item : {"修改試題", "上傳試題", "刪除試題", "試題代碼 : 10001"})
        EXPECT_TRUE(driver.topmostSeenText(item)) << item;
    // A touch on the backdrop closes the menu.
    driver.tapAt(160, 440);
    driver.runUntilIdle();
    EXPECT_FALSE(driver.topmostSeenText("修改試題"));
    // Lets the 100 ms of the row lock run out before the row is tapped. Closing the menu alone is
    // not what this test relies on.
    driver.advance(100);
    ASSERT_TRUE(tapText("甲卷"));
    EXPECT_EQ(driver.currentScene(), "quiz") << "the lock is off 100 ms after the menu opened";
}

TEST_F(OwnBanks, DeletingABankAsksFirstThenTakesItsEntryAndFile) {
    addOwnBank(kFirst, "甲卷", 2);
    addOwnBank(kSecond, "乙卷", 2);
    open();
    openMenu(1);
    ASSERT_TRUE(tapText("刪除試題"));
    EXPECT_THAT(alertMessages(), ElementsAre("提示 / 是否要刪除此試題?"));
    driver.answerAlert("NO");
    driver.runUntilIdle();
    EXPECT_TRUE(driver.topmostSeenText("修改試題")) << "NO leaves the menu open";
    // Nothing may be taken from the table before YES, so both entries are still there after the
    // refusal.
    EXPECT_EQ(table("myQuizList.json")->size(), 2u);

    ASSERT_TRUE(tapText("刪除試題"));
    driver.answerAlert("YES");
    driver.runUntilIdle();
    EXPECT_EQ(*table("myQuizList.json"), Json::array({{{"title", "乙卷"}, {"id", kSecond}}}));
    // The entry and the file must go together: a file left behind would no longer be reachable
    // from the list.
    EXPECT_FALSE(documents.exists("myQuiz_" + std::to_string(kFirst) + ".json"));
    EXPECT_TRUE(printed("Directory removed!"));
    EXPECT_THAT(labels(textsInRow(1)), ElementsAre("乙卷")) << "the list is built again";
    EXPECT_FALSE(driver.topmostSeenText("修改試題"));
}

TEST_F(OwnBanks, AnUploadNeedsTenQuestionsWithOptionsAndAnswer) {
    // Twelve questions are stored, but the three incomplete ones do not count, so the alert says 9
    // and the upload is refused.
    addOwnBank(kFirst, "甲卷", 9, 3);
    open();
    openMenu(1);
    ASSERT_TRUE(tapText("上傳試題"));
    EXPECT_THAT(alertMessages(), ElementsAre("提示 / 目前題數 : 9\n需要有10題以上才可以上傳"));
    // The count is checked before anything is sent, so a refused upload leaves no request behind.
    EXPECT_TRUE(http.requests().empty());
    EXPECT_TRUE(driver.topmostSeenText("上傳試題")) << "the menu stays";
}

TEST_F(OwnBanks, ABankWithACodeGoesStraightToTheConfirm) {
    // Ten complete questions are just enough, against nine in the test above. The code already
    // stored makes asking the server for one unnecessary.
    addOwnBank(kFirst, "甲卷", 10, 0, "10001");
    open();
    openMenu(1);
    ASSERT_TRUE(tapText("上傳試題"));
    EXPECT_TRUE(http.requests().empty()) << "no code asked for";
    EXPECT_TRUE(driver.topmostSeenText("是否要上傳資料"));
    ASSERT_TRUE(tapText("NO"));
    EXPECT_EQ(keyFile("lastUploadQuizTime"), "0") << "a refused confirm does not count";
}

// The list is left while a reply is on its way: nothing shows, the indicator goes off, and a
// share code that comes is not kept for a list no longer shown.
TEST_F(OwnBanks, ACodeReplyAfterTheListHasGoneDoesNothing) {
    // Ten questions pass the count check, and without a code the tap has to ask the server, which
    // is the request this test needs.
    addOwnBank(kFirst, "甲卷", 10);
    engine::ScriptedHttpClient::Reply reply;
    reply.body = "10001";
    // The delay opens a gap between the request and its reply, in which the test can leave the
    // list.
    reply.delayMs = 300;
    http.setReply(config.addresses.bankServer + "/apps/quiz/count.php", reply);
    open();
    openMenu(1);
    ASSERT_TRUE(tapText("上傳試題"));
    EXPECT_TRUE(driver.activityIndicator());
    go("level0");
    // Moves the clock by exactly the delay, so the reply arrives while another scene is shown.
    driver.advance(300);
    EXPECT_FALSE(driver.activityIndicator());
    EXPECT_TRUE(driver.alerts().empty());
    EXPECT_FALSE(driver.topmostSeenText("是否要上傳資料"));
    EXPECT_FALSE(table("myQuizList.json")->at(0).contains("code"));
}

// Kept apart from the fixture below so that a plain TEST can build one for every case of a loop.
struct DownloadedRig : UserBanksRig {
    DownloadedRig() : UserBanksRig("我下載的試題") {}

    // Opens the dialog and fills it in but does not send, so callers can choose the button or the
    // keyboard. A failed ASSERT here leaves only this helper, not the calling test.
    void typeCode(std::string_view code) {
        ASSERT_TRUE(tapText("+"));
        ASSERT_TRUE(driver.type(code));
        driver.runUntilIdle();
    }
};

struct DownloadedBanks : testing::Test, DownloadedRig {};

TEST_F(DownloadedBanks, KeepTheAllPapersRowAndShowTheirCodes) {
    addDownloadedBank("10001", "分享一", 3);
    addDownloadedBank("10002", "分享二", 0);
    open();
    // The all-papers row takes row 1, so the first bank stands in row 2, one lower than in the
    // list of own banks.
    EXPECT_EQ(labels(textsInRow(1)).front(), "隨機試題");
    EXPECT_EQ(labels(textsInRow(2)), (std::vector<std::string>{"分享一", "試題代碼 : 10001", "0%"}));
    // The bank without questions gets no row, and the table check below shows that its entry is
    // dropped too.
    EXPECT_TRUE(textsInRow(3).empty());
    EXPECT_EQ(*table("downloadedList.json"), Json::array({{{"code", "10001"}, {"fileName", "分享一"}}}));
}

TEST_F(DownloadedBanks, WithoutBanksTheAllPapersRowStandsAloneAtZero) {
    open();
    EXPECT_THAT(labels(textsInRow(1)), ElementsAre("隨機試題", "0%"));
    EXPECT_TRUE(textsInRow(2).empty());
}

TEST(DownloadedBankCodes, AreTakenOnlyAsFiveToEightDigits) {
    struct Case {
        std::string typed;
        bool requested;
        double messageAfterMs; // when "找不到此試題" shows; < 0: never
    };
    // Five and eight digits are the bounds that still send a request; four and nine give the late
    // message. The three codes with other characters are five or six bytes long, so length alone
    // would let them through and the digit check has to refuse them at once.
    const Case cases[] = {
        {"1234", false, 1500}, {"12345", true, -1}, {"12345678", true, -1}, {"123456789", false, 1500},
        {"1234a", false, 0},   {"../12", false, 0}, {"１２", false, 0}, // two full-width digits: six bytes,
                                                                        // not digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new rig for each case starts with no alerts, requests or documents, so the counts
        // below belong to this code alone.
        DownloadedRig rig;
        rig.open();
        rig.typeCode(c.typed);
        ASSERT_TRUE(rig.tapText("送出"));
        EXPECT_TRUE(rig.driver.textInputs().empty()) << "the dialog closed";
        // Only the late message passes this test. Stepping 1499 ms and then 1 ms pins the moment:
        // nothing before 1500 ms, the alert at 1500 ms.
        if (c.messageAfterMs > 0) {
            EXPECT_TRUE(rig.driver.activityIndicator());
            rig.driver.advance(c.messageAfterMs - 1);
            EXPECT_TRUE(rig.driver.alerts().empty());
            rig.driver.advance(1);
            EXPECT_FALSE(rig.driver.activityIndicator());
        }
        if (c.messageAfterMs >= 0) {
            EXPECT_THAT(rig.alertMessages(), ElementsAre("提示 / 找不到此試題"));
        } else {
            // The scripted client has no reply for the address: no connection.
            EXPECT_THAT(rig.alertMessages(), ElementsAre("提示 / 連線失敗，請稍後在試。"));
        }
        ASSERT_EQ(rig.http.requests().size(), c.requested ? 1u : 0u);
        if (c.requested) {
            // The typed code goes unchanged into the address, so 12345 asks for
            // /apps/quiz/uploadedQuiz/12345.json.
            EXPECT_EQ(rig.http.requests()[0].url,
                      rig.config.addresses.bankServer + "/apps/quiz/uploadedQuiz/" + c.typed + ".json");
        }
        EXPECT_FALSE(rig.documents.exists("downloadedQuiz_" + c.typed + ".json"));
    }
}

TEST_F(DownloadedBanks, AnEmptyCodeDoesNothingAndTheBackdropCloses) {
    open();
    ASSERT_TRUE(tapText("+"));
    ASSERT_TRUE(tapText("送出"));
    EXPECT_EQ(driver.textInputs().size(), 1u) << "still open";
    // The tap finds its text and reports success, so only the unchanged scene on the next line
    // shows that the row did not react.
    ASSERT_TRUE(tapText("隨機試題")) << "the row tap is locked while the dialog is open";
    EXPECT_EQ(driver.currentScene(), "level1");
    driver.tapAt(160, 460);
    driver.runUntilIdle();
    EXPECT_TRUE(driver.textInputs().empty());
    driver.advance(100);
    EXPECT_TRUE(http.requests().empty());
}

TEST_F(DownloadedBanks, TheKeyboardsSubmitSendsTheCode) {
    open();
    // Five digits make a valid code, so a request is due; submitting must close the dialog and
    // send just as the button does.
    typeCode("54321");
    ASSERT_TRUE(driver.submit());
    driver.runUntilIdle();
    EXPECT_TRUE(driver.textInputs().empty());
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_EQ(http.requests()[0].header("Cache-Control"), "no-cache");
}

TEST_F(DownloadedBanks, ARefusedCodeSaysNothingOnceTheListHasGone) {
    open();
    // Two digits are too few, which would normally bring the alert after 1500 ms. The list is left
    // before that time is up.
    typeCode("12");
    ASSERT_TRUE(tapText("送出"));
    go("level0");
    driver.advance(1500);
    EXPECT_TRUE(driver.alerts().empty());
    EXPECT_FALSE(driver.activityIndicator());
}

TEST_F(DownloadedBanks, ABankArrivingAfterTheListHasGoneIsKeptWithoutAWord) {
    engine::ScriptedHttpClient::Reply reply;
    // The bank's own id here is "1" while the typed code is 10001. The entry expected at the end
    // takes its code from the typing and its name from the bank.
    reply.body = bankFile("1", 3, 0, "分享").dump();
    reply.delayMs = 300;
    http.setReply(config.addresses.bankServer + "/apps/quiz/uploadedQuiz/10001.json", reply);
    open();
    typeCode("10001");
    ASSERT_TRUE(tapText("送出"));
    go("level0");
    driver.advance(300);
    EXPECT_FALSE(driver.activityIndicator());
    EXPECT_TRUE(driver.alerts().empty());
    EXPECT_NE(driver.currentScene(), "level1") << "no reload of the list";
    EXPECT_EQ(*table("downloadedList.json"), Json::array({{{"code", "10001"}, {"fileName", "分享"}}}));
}

TEST_F(DownloadedBanks, TheAllPapersRowsStarPopupHasNoDelete) {
    addDownloadedBank("10001", "分享一", 2);
    open();
    // Column 296 lies on the star figure at the right of the row. A tap there opens the popup and
    // does not start a quiz.
    driver.tapAt(296, rowCentre(1));
    driver.runUntilIdle();
    EXPECT_TRUE(driver.topmostSeenText("依照星星數量測驗"));
    EXPECT_FALSE(driver.topmostSeenText("刪除試題"));
}

TEST_F(DownloadedBanks, DeletingOneTakesExactlyItsEntryAndFile) {
    addDownloadedBank("10001", "分享一", 2);
    addDownloadedBank("10002", "分享二", 2);
    // Star entries are keyed by code and question number. One is stored for the bank to be deleted
    // so that its survival can be checked.
    writeTable("saveProgress.json", {{"10001_1", 4}});
    open();
    // The star figure of the bank's row opens its popup, with the code and the delete.
    driver.tapAt(296, rowCentre(2));
    driver.runUntilIdle();
    EXPECT_TRUE(driver.topmostSeenText("試題代碼 : 10001"));
    ASSERT_TRUE(tapText("刪除試題"));
    EXPECT_THAT(alertMessages(), ElementsAre("提示 / 是否要刪除此試題?"));
    driver.answerAlert("YES");
    driver.runUntilIdle();
    EXPECT_EQ(*table("downloadedList.json"), Json::array({{{"code", "10002"}, {"fileName", "分享二"}}}));
    EXPECT_FALSE(documents.exists("downloadedQuiz_10001.json"));
    EXPECT_EQ(*table("saveProgress.json"), Json({{"10001_1", 4}})) << "its stars stay";
    // With the first bank gone the second moves up from row 3 to row 2, just below the all-papers
    // row.
    EXPECT_EQ(labels(textsInRow(2)).front(), "分享二");
}

} // namespace
