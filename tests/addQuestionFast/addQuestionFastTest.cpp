/*
 * Drives the bulk editor scene through the interface: a test opens a bank, enters the scene from
 * the editor's counter, changes the text box and leaves by confirm or back. Results are read from
 * the current scene, the counter, the alerts, the clipboard and the stored bank file. The text
 * reaches the bank only through 確定, and a text with fewer questions than the bank holds needs a
 * YES as well. The help panel belongs to the same scene and copies samples and blank templates to
 * the clipboard.
 */
#include "addQuestion/EditorRig.h"
#include "app/addQuestionFast/sampleTexts.h"

#include <gtest/gtest.h>

namespace {

// A bank has to be open, through openNewBank or openBank, before openBulkEditor is called, since
// the counter it taps belongs to the editor scene.
struct AddQuestionFast : ::testing::Test, EditorRig {
    // From the editor's counter, after the confirm.
    void openBulkEditor() {
        // A failed ASSERT in a helper returns from the helper only; the calling test records the
        // failure and carries on.
        ASSERT_TRUE(tapId("counter"));
        ASSERT_TRUE(driver().answerAlert("YES"));
        driver().runUntilIdle();
        ASSERT_EQ(scene(), "addQuestionFast");
    }
    std::string boxText() const {
        const auto inputs = driver().textInputs();
        return inputs.empty() ? "<none>" : inputs.front().text();
    }
    // Replaces the clipboard and then taps the paste button, so the text takes the same path as a
    // user's paste. The scene must already show the button.
    void paste(std::string text) {
        driver().setClipboard({engine::ClipboardType::text, std::move(text), ""});
        ASSERT_TRUE(tap("貼上"));
    }
};

TEST_F(AddQuestionFast, ANewBankShowsOneBlankQuestionAndBackKeepsIt) {
    openNewBank();
    openBulkEditor();
    EXPECT_EQ(rig.state.previousPage, "addQuestion");
    EXPECT_TRUE(shows("大量編輯模式"));
    // A new bank already has one blank question in the editor, and that is what the box shows,
    // although no file exists yet.
    EXPECT_EQ(boxText(), "1.\n(A)\n(B)\n(C)\n(D)\n(R)\n");
    paste(app::sampleText());
    EXPECT_EQ(boxText(), app::sampleText()) << "the paste replaces the text";
    // Taps the back button by position: 20 from the left and halfway down the top bar, whose upper
    // edge is topBgY0 and whose height is topBgY.
    tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    EXPECT_EQ(scene(), "addQuestion");
    EXPECT_EQ(counter(), "1/1");
    EXPECT_TRUE(bankFile().is_null()) << "nothing saved";
}

TEST_F(AddQuestionFast, ConfirmRebuildsTheBankAndReturnsToTheEditor) {
    openNewBank();
    write("題目", "舊的");
    openBulkEditor();
    // The clipboard holds a url here, not a text, so the paste must leave the box alone.
    driver().setClipboard({engine::ClipboardType::url, "https://example.org", ""});
    ASSERT_TRUE(tap("貼上"));
    EXPECT_EQ(boxText(), "1.舊的\n(A)\n(B)\n(C)\n(D)\n(R)\n") << "only a text is pasted";
    paste(app::sampleText());
    ASSERT_TRUE(tap("確定"));
    EXPECT_EQ(scene(), "addQuestion");
    // After a rebuild the editor starts again at the first question, now of three.
    EXPECT_EQ(counter(), "1/3");
    ASSERT_EQ(bankFile().size(), 3u);
    EXPECT_EQ(bankFile().at(2).at("Q"), "題目3");
    EXPECT_EQ(bankFile().at(2).at("R"), "A");
}

TEST_F(AddQuestionFast, FewerQuestionsReplaceTheBankOnlyAfterAYes) {
    openNewBank();
    openBulkEditor();
    paste(app::sampleText());
    ASSERT_TRUE(tap("確定"));
    // Taken after the first confirm, which went through without a question because three is more
    // than the one blank held. It is the state that a NO must preserve.
    const engine::Json threeQuestions = bankFile();
    openBulkEditor();
    paste("1.一題\n(A)a\n(B)b\n(C)c\n(D)d\n(R)B\n");
    // NO comes first, and the second round taps 確定 again without a new paste. This works only if
    // NO leaves both the scene and the typed text in place.
    for (const char* button : {"NO", "YES"}) {
        ASSERT_TRUE(tap("確定"));
        const auto alerts = driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts.front().message, "文字中只讀到1題，題庫原有3題，確定要取代嗎?");
        ASSERT_TRUE(driver().answerAlert(button));
        driver().runUntilIdle();
        if (std::string(button) == "NO") {
            EXPECT_EQ(scene(), "addQuestionFast");
            EXPECT_EQ(bankFile(), threeQuestions);
        }
    }
    EXPECT_EQ(scene(), "addQuestion");
    ASSERT_EQ(bankFile().size(), 1u);
    EXPECT_EQ(bankFile().at(0).at("Q"), "一題");
}

TEST_F(AddQuestionFast, TheHelpPanelCopiesTemplatesOfTheChosenSize) {
    openNewBank();
    openBulkEditor();
    ASSERT_TRUE(tap("說明"));
    EXPECT_TRUE(shows("複製20題的空白試題")) << "a first use";
    // Eight presses lead from 20 to 100; the ninth must change nothing.
    for (int press = 0; press < 9; ++press)
        ASSERT_TRUE(tapId("more"));
    EXPECT_TRUE(shows("複製100題的空白試題"));
    EXPECT_EQ(rig.keyFile("addExampleNumber"), "100");
    ASSERT_TRUE(tapId("fewer"));
    // The button is found by its label, so this tap also proves that one step down from 100 gives
    // 90.
    ASSERT_TRUE(tap("複製90題的空白試題"));
    EXPECT_EQ(driver().clipboard().text, app::blankTemplate(90));
    ASSERT_TRUE(tap("複製範例試題"));
    EXPECT_EQ(driver().clipboard().text, app::sampleText());
    // A tap at this point closes the panel and brings the editor view back.
    tapAt(160, 470);
    EXPECT_FALSE(shows("複製範例試題"));
    EXPECT_TRUE(shows("確定")) << "the editor view is back";
}

} // namespace

namespace {

TEST_F(AddQuestionFast, TheBankShowsAsTextWithItsAnswersAsTheyStand) {
    // Record 1 has no "R" key at all and record 2 has "#". Both must print an "(R)" line, and the
    // confirm must store the first as an empty string.
    rig.tables.writeTableFile(engine::Json::array({{{"N", std::string(kBankId) + "_1"},
                                                    {"fileName", "題庫"},
                                                    {"Q", "一"},
                                                    {"A", "a"},
                                                    {"B", "b"},
                                                    {"C", "c"},
                                                    {"D", "d"}},
                                                   {{"N", std::string(kBankId) + "_2"},
                                                    {"Q", "二"},
                                                    {"A", ""},
                                                    {"B", ""},
                                                    {"C", ""},
                                                    {"D", ""},
                                                    {"R", "#"}}}),
                              "myQuiz_" + std::string(kBankId) + ".json");
    rig.tables.writeTableFile(engine::Json::array({{{"title", "題庫"}, {"id", kNow}}}), "myQuizList.json");
    openBank(kBankId);
    openBulkEditor();
    EXPECT_EQ(boxText(), "1.一\n(A)a\n(B)b\n(C)c\n(D)d\n(R)\n2.二\n(A)\n(B)\n(C)\n(D)\n(R)#\n");
    // Two questions are read and two are held, so the bank is replaced without an alert.
    ASSERT_TRUE(tap("確定"));
    EXPECT_EQ(scene(), "addQuestion");
    EXPECT_EQ(bankFile().at(0).at("fileName"), "題庫") << "the title stays on record 1";
    EXPECT_EQ(bankFile().at(0).at("R"), "") << "the missing answer became empty";
    EXPECT_EQ(bankFile().at(1).at("R"), "#");
}

// The parse stops at 200 questions, so even the unchanged text of 201 counts as fewer than the
// bank holds. The alert is what keeps the last question from being dropped silently.
TEST_F(AddQuestionFast, ABankOfTwoHundredAndOneConfirmedUnchangedAsksBeforeLosingTheLast) {
    seed(201);
    openBank(kBankId);
    openBulkEditor();
    ASSERT_TRUE(tap("確定"));
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts().front().message, "文字中只讀到200題，題庫原有201題，確定要取代嗎?");
    ASSERT_TRUE(driver().answerAlert("NO"));
    driver().runUntilIdle();
    EXPECT_EQ(bankFile().size(), 201u);
}

TEST_F(AddQuestionFast, ANewBankWhoseTextGivesNoQuestionGetsNoFile) {
    openNewBank();
    openBulkEditor();
    // Has all four option markers but no question number, so nothing is parsed and the bank is
    // kept as it was.
    paste("(A)(B)(C)(D)");
    ASSERT_TRUE(tap("確定"));
    EXPECT_EQ(scene(), "addQuestion");
    EXPECT_EQ(counter(), "1/1");
    EXPECT_TRUE(bankFile().is_null());
    // The list already has an entry for the new bank even though it has no file, and the confirm
    // must not add another.
    EXPECT_EQ(rig.file("myQuizList.json").size(), 1u) << "the same entry, no second one";
}

TEST_F(AddQuestionFast, TextThatGivesNoQuestionKeepsTheBankAndThePosition) {
    openNewBank();
    writeQuestion("一");
    ASSERT_TRUE(tap("下一題"));
    writeQuestion("二");
    const engine::Json before = bankFile();
    openBulkEditor();
    paste("沒有題號的文字");
    ASSERT_TRUE(tap("確定"));
    EXPECT_TRUE(driver().alerts().empty()) << "no message";
    EXPECT_EQ(scene(), "addQuestion");
    // The position survives because the bank is not rebuilt; a replaced bank would open at
    // question 1.
    EXPECT_EQ(counter(), "2/2");
    EXPECT_EQ(bankFile(), before);
}

TEST_F(AddQuestionFast, BackAndTheBackKeyDiscardTheText) {
    openNewBank();
    write("題目", "原本");
    const engine::Json before = bankFile();
    // The first round ends in the editor with the bank still open, which is where the second round
    // needs to start.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        openBulkEditor();
        // Sets the box directly, as typing would, so the clipboard plays no part here.
        driver().textInputs().front().setText("1.新的\n(A)\n(B)\n(C)\n(D)\n(R)\n");
        if (byKey)
            back();
        else
            tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
        EXPECT_EQ(scene(), "addQuestion");
        EXPECT_EQ(bankFile(), before);
        EXPECT_TRUE(shows("原本"));
    }
}

TEST_F(AddQuestionFast, TheTemplateSizeStaysBetweenTenAndAHundredAndIsRemembered) {
    openNewBank();
    openBulkEditor();
    ASSERT_TRUE(tap("說明"));
    ASSERT_TRUE(tapId("fewer"));
    EXPECT_TRUE(shows("複製10題的空白試題"));
    ASSERT_TRUE(tapId("fewer"));
    EXPECT_TRUE(shows("複製10題的空白試題")) << "10 is the least";
    EXPECT_EQ(rig.keyFile("addExampleNumber"), "10");
    // Starting from 10, nine presses reach 100 and three more test the upper end. The two steps
    // down that follow leave 80, the size expected on the next visit.
    for (int press = 0; press < 12; ++press)
        ASSERT_TRUE(tapId("more"));
    EXPECT_TRUE(shows("複製100題的空白試題")) << "100 is the most";
    ASSERT_TRUE(tapId("fewer"));
    ASSERT_TRUE(tapId("fewer"));
    // Leaves the scene while the help panel is open, so the size must have been stored by the
    // steps themselves and not on closing the panel.
    back();
    EXPECT_EQ(scene(), "addQuestion");
    openBulkEditor();
    ASSERT_TRUE(tap("說明"));
    EXPECT_TRUE(shows("複製80題的空白試題")) << "the next visit starts from the stored size";
    ASSERT_TRUE(tap("複製範例試題 (方法二)"));
    EXPECT_EQ(driver().clipboard().text, app::sampleTextWithoutAnswers());
    EXPECT_TRUE(rig.printed(app::sampleTextWithoutAnswers())) << "also on the console";
    EXPECT_TRUE(shows("複製範例試題")) << "a copy leaves the panel open";
}

TEST_F(AddQuestionFast, TheHelpPanelMovesTheEditorAsideWithItsText) {
    openNewBank();
    openBulkEditor();
    driver().textInputs().front().setText("打到一半");
    // Remembered before the panel opens, to check that the box moves 320 to the left and later
    // returns to exactly this place.
    const double boxX = driver().describe(driver().textInputs().front()).x;
    ASSERT_TRUE(tap("說明"));
    EXPECT_DOUBLE_EQ(driver().describe(driver().textInputs().front()).x, boxX - 320);
    // The box still exists in textInputs and keeps its text while it is moved aside; seenInputs
    // lists none.
    EXPECT_TRUE(driver().seenInputs().empty()) << "the box is out of sight";
    EXPECT_FALSE(driver().topmostSeenText("大量編輯模式"));
    tapAt(300, 470);
    EXPECT_FALSE(shows("複製範例試題"));
    EXPECT_DOUBLE_EQ(driver().describe(driver().textInputs().front()).x, boxX);
    EXPECT_EQ(boxText(), "打到一半");
    ASSERT_TRUE(tap("說明"));
    // One press leaves the whole scene instead of just closing the panel, and the typed text is
    // dropped without a file being written.
    back();
    EXPECT_EQ(scene(), "addQuestion") << "the back key leaves from the help panel too";
    EXPECT_TRUE(bankFile().is_null());
}

} // namespace
