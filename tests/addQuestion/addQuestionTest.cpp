/*
 * Drives the bank editor as a user would and checks the screen, the toasts and alerts, and the
 * files after the steps. A test opens a new or a seeded bank through the paper list, changes it
 * through the tabs, the quick edit or the title dialog, and reads the bank file back. Opening a
 * new bank adds it to the list at once, but its own file appears with the first change. The clock
 * is fixed by the rig, so the id of a new bank is known beforehand and can be used in the expected
 * records.
 */
#include "addQuestion/EditorRig.h"

#include <gtest/gtest.h>

namespace {

struct AddQuestion : ::testing::Test, EditorRig {
    // Builds the record that writeQuestion leaves behind for the same question text. It has no
    // "fileName", which enters the file when the title is changed, so it does not match records
    // saved after that.
    engine::Json record(int n, std::string_view q, std::string_view r) const {
        const std::string text(q);
        return {{"N", std::string(kBankId) + "_" + std::to_string(n)},
                {"Q", text},
                {"A", text + " (A)"},
                {"B", text + " (B)"},
                {"C", text + " (C)"},
                {"D", text + " (D)"},
                {"R", std::string(r)}};
    }
};

TEST_F(AddQuestion, ANewBankIsWrittenQuestionByQuestionAndReadBack) {
    openNewBank();
    EXPECT_EQ(scene(), "addQuestion");
    EXPECT_EQ(rig.state.previousPage, "level1");
    // The id is the clock's time in seconds, stored as a number, while the file name and the
    // question numbers use the same digits as text.
    EXPECT_EQ(rig.file("myQuizList.json"),
              (engine::Json::array({{{"title", "未命名的試題"}, {"id", kNow}}})));
    EXPECT_EQ(rig.keyFile("myQuizNum"), "1");
    EXPECT_TRUE(bankFile().is_null()) << "the first change writes the file";
    EXPECT_TRUE(shows("未命名的試題"));
    EXPECT_EQ(counter(), "1/1");

    // The line break survives here, unlike in the quick edit, which joins the lines of a field.
    write("題目", "第一題\n兩行");
    EXPECT_EQ(bankFile(), (engine::Json::array({{{"N", std::string(kBankId) + "_1"},
                                                 {"Q", "第一題\n兩行"},
                                                 {"A", ""},
                                                 {"B", ""},
                                                 {"C", ""},
                                                 {"D", ""},
                                                 {"R", ""}}})))
        << "saved whole at once, the text as typed";
    writeQuestion("一");
    // On the last question, a complete one, the button adds a new question and moves to it, so
    // both numbers of the counter rise.
    ASSERT_TRUE(tap("下一題"));
    EXPECT_EQ(counter(), "2/2");
    writeQuestion("二", "(送分)");
    EXPECT_TRUE(shows("(本題送分)"));

    const engine::Json expected = engine::Json::array({record(1, "一", "B"), record(2, "二", "#")});
    EXPECT_EQ(bankFile(), expected);

    openBank(kBankId);
    EXPECT_EQ(counter(), "1/2");
    EXPECT_TRUE(shows("一 (C)"));
    ASSERT_TRUE(tapId("toLast"));
    EXPECT_EQ(counter(), "2/2");
    EXPECT_TRUE(shows("二 (D)"));
    EXPECT_EQ(bankFile(), expected) << "read back unchanged";
    EXPECT_EQ(rig.file("myQuizList.json").size(), 1u) << "reopening starts no bank";
}

TEST_F(AddQuestion, AFieldTakesAThousandBytesAndRefusesMore) {
    openNewBank();
    std::string thousand;
    // 333 characters of 3 bytes are 999 bytes, and the "a" makes 1000. The limit counts bytes, not
    // characters.
    for (int i = 0; i < 333; ++i)
        thousand += "字";
    thousand += "a";
    ASSERT_EQ(thousand.size(), 1000u);

    write("(A)", thousand + "b");
    const auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.front().title, "提示");
    EXPECT_EQ(alerts.front().message, "超過字元上限1001/1000");
    EXPECT_EQ(alerts.front().buttons, std::vector<std::string>{"YES"});
    ASSERT_TRUE(driver().answerAlert("YES"));
    driver().runUntilIdle();
    EXPECT_TRUE(shows("請輸入(A)")) << "the dialog stays open";
    EXPECT_TRUE(bankFile().is_null()) << "nothing saved";

    // The refused dialog is still open and its box has the keyboard, so the text can be replaced
    // without tapping the tab again.
    driver().focusedInput()->setText(thousand);
    ASSERT_TRUE(tap("確定"));
    EXPECT_FALSE(shows("請輸入(A)"));
    EXPECT_EQ(bankFile().at(0).at("A"), thousand);
}

TEST_F(AddQuestion, BackReturnsWithoutAChange) {
    openNewBank();
    ASSERT_TRUE(tapId("tab題目"));
    driver().type("abc");
    // Typed text is dropped with the dialog, and as nothing was changed before, there is still no
    // bank file.
    ASSERT_TRUE(tap("返回"));
    EXPECT_FALSE(shows("請輸入題目"));
    EXPECT_TRUE(bankFile().is_null());
}

TEST_F(AddQuestion, MovingBetweenQuestions) {
    openNewBank();
    ASSERT_TRUE(tap("上一題"));
    EXPECT_TRUE(toasted("已經是第一題了"));
    ASSERT_TRUE(tapId("toFirst"));
    // The shown question has to be complete before the editor moves forward; going back has no
    // such condition, as the steps below show.
    ASSERT_TRUE(tap("下一題"));
    EXPECT_TRUE(toasted("此題尚未製作完成"));
    EXPECT_EQ(counter(), "1/1");

    writeQuestion("一");
    ASSERT_TRUE(tap("下一題"));
    ASSERT_TRUE(tap("下一題"));
    EXPECT_EQ(counter(), "2/2") << "the blank second question may not be left forward";
    write("題目", "未完成");
    // The second question now has a text but no options, and the editor still goes back from it.
    ASSERT_TRUE(tap("上一題"));
    EXPECT_EQ(counter(), "1/2");
    // The first question is complete, so the move succeeds, and the unfinished second one is shown
    // again instead of a third being added.
    ASSERT_TRUE(tap("下一題"));
    EXPECT_EQ(counter(), "2/2") << "an earlier question is passed over";
    ASSERT_TRUE(tapId("toFirst"));
    EXPECT_EQ(counter(), "1/2");
    ASSERT_TRUE(tapId("toLast"));
    EXPECT_EQ(counter(), "2/2");
    ASSERT_TRUE(tapId("toLast"));
    EXPECT_EQ(counter(), "2/2") << "the jump never creates a question";
    EXPECT_EQ(bankFile().size(), 2u);
    EXPECT_EQ(bankFile().at(1).at("N"), std::string(kBankId) + "_2");
}

TEST_F(AddQuestion, TheTwoHundredAndFirstQuestionIsTheLast) {
    // Starting from 200 finished questions, the button still adds one more, because the limit is
    // checked against 201. The new blank record is in the file at once, before anything is typed.
    // From question 201 the move is refused with a toast, even though that question is complete.
    seed(200);
    openBank(kBankId);
    EXPECT_TRUE(shows("我的題庫"));
    EXPECT_EQ(counter(), "1/200");
    ASSERT_TRUE(tapId("toLast"));
    EXPECT_EQ(counter(), "200/200");
    ASSERT_TRUE(tap("下一題"));
    EXPECT_EQ(counter(), "201/201");
    EXPECT_EQ(bankFile().size(), 201u);
    EXPECT_EQ(bankFile().at(200).at("N"), std::string(kBankId) + "_201");
    writeQuestion("最後");
    ASSERT_TRUE(tap("下一題"));
    EXPECT_TRUE(toasted("已達題數上限"));
    ASSERT_TRUE(tapId("toLast"));
    EXPECT_EQ(counter(), "201/201");
    EXPECT_EQ(bankFile().size(), 201u);
}

TEST_F(AddQuestion, TheTitleTakesThirtyFiveBytes) {
    openNewBank();
    const std::string eleven = "一二三四五六七八九十百"; // 33 bytes
    struct Case {
        std::string typed;
        bool taken;
    };
    // Empty text is refused, 33 + 3 = 36 bytes are one too many, and 33 + 2 = 35 just fit. The
    // accepted title must come last, because the refused cases expect that no bank file exists and
    // that the list still holds the first title.
    for (const Case& c : {Case{"", false}, Case{eleven + "千", false}, Case{eleven + "ab", true}}) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(tapId("title"));
        ASSERT_TRUE(shows("請輸入新名稱"));
        driver().type(c.typed);
        ASSERT_TRUE(tap("送出"));
        // The dialog stays open exactly when the title was refused.
        EXPECT_EQ(shows("請輸入新名稱"), !c.taken);
        if (!c.taken) {
            EXPECT_TRUE(bankFile().is_null());
            EXPECT_EQ(rig.file("myQuizList.json").at(0).at("title"), "未命名的試題");
            tapAt(160, 470); // the backdrop closes it
            EXPECT_FALSE(shows("請輸入新名稱"));
        }
    }
    EXPECT_TRUE(toasted("超過字數上限"));
    EXPECT_EQ(rig.file("myQuizList.json").at(0).at("title"), eleven + "ab");
    // The title is kept in two places, in the list entry and as "fileName" in the record, and a
    // change has to reach both.
    EXPECT_EQ(bankFile().at(0).at("fileName"), eleven + "ab") << "a title change creates the file";
    EXPECT_TRUE(shows(eleven + "ab"));
}

TEST_F(AddQuestion, TheCounterLeadsToTheBulkEditorAfterAConfirm) {
    openNewBank();
    // NO comes first because it must leave the editor in place; otherwise the second round would
    // find no counter to tap.
    for (const char* button : {"NO", "YES"}) {
        ASSERT_TRUE(tapId("counter"));
        const auto alerts = driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts.front().message, "是否進入大量編輯模式 ?");
        ASSERT_TRUE(driver().answerAlert(button));
        driver().runUntilIdle();
    }
    EXPECT_EQ(scene(), "addQuestionFast");
}

TEST_F(AddQuestion, BackAndTheBackKeyGoToThePaperList) {
    openNewBank();
    ASSERT_TRUE(tapId("tab題目"));
    // The back key leaves the editor even with a dialog open; it does not merely close the dialog.
    back();
    EXPECT_EQ(scene(), "level1");
    EXPECT_TRUE(driver().textInputs().empty()) << "the dialog went with the scene";
    // Nothing was changed, so this bank is listed but has no file yet, and the editor opens it all
    // the same.
    openBank(kBankId);
    EXPECT_EQ(scene(), "addQuestion");
    tapAt(20, rig.state.topBgY0 + rig.state.topBgY / 2);
    EXPECT_EQ(scene(), "level1");
}

TEST_F(AddQuestion, TheQuickEditStoresTheCutFields) {
    openNewBank();
    ASSERT_TRUE(tap("快速編輯"));
    const auto box = driver().focusedInput();
    ASSERT_TRUE(box);
    // For a blank question the box holds just the markers, each on a line of its own.
    EXPECT_EQ(box->text(), "\n(A)\n(B)\n(C)\n(D)\n(R)");
    // The answer is typed as "3" and stored as "C", the third option.
    box->setText("甲乙\n(A)一\n(B)二\n(C)三\n(D)四\n(R)3");
    ASSERT_TRUE(tap("確定"));
    EXPECT_EQ(bankFile().at(0), (engine::Json{{"N", std::string(kBankId) + "_1"},
                                              {"Q", "甲乙"},
                                              {"A", "一"},
                                              {"B", "二"},
                                              {"C", "三"},
                                              {"D", "四"},
                                              {"R", "C"}}));
    ASSERT_TRUE(tap("快速編輯"));
    // 601 bytes are refused by the length check, before the missing markers could matter.
    driver().focusedInput()->setText(std::string(601, 'x'));
    ASSERT_TRUE(tap("確定"));
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts().front().message, "超過字元上限601/600");
}

} // namespace

namespace {

TEST_F(AddQuestion, TextDialogsSlideUpAsTheyOpenAndThePickerOpensInPlace) {
    struct Case {
        std::string_view opener; // an id, or the button's text
        bool byId;
        std::string_view title;
        double rise;
    };
    const Case cases[] = {{"tab題目", true, "請輸入題目", 60},
                          {"tab(C)", true, "請輸入(C)", 60},
                          {"快速編輯", false, "請輸入題目", 60},
                          {"title", true, "請輸入新名稱", 60},
                          {"tab答案", true, "請輸入答案", 0}};
    openNewBank();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(c.byId ? tapId(c.opener) : tap(c.opener));
        // The position is taken before the clock moves on, so it is where the slide starts.
        const auto opened = driver().topmostVisibleText(c.title);
        ASSERT_TRUE(opened);
        driver().advance(40);
        // After 40 ms a sliding title must lie strictly between its start and its end. After 40 +
        // 45 = 85 ms it has risen by the full 60, and another 100 ms must not move it further. For
        // the answer picker the rise is 0 from the start.
        const double halfway = driver().topmostVisibleText(c.title)->y;
        driver().advance(45);
        const double moved = driver().topmostVisibleText(c.title)->y;
        EXPECT_DOUBLE_EQ(opened->y - moved, c.rise) << "85 ms";
        if (c.rise > 0) {
            EXPECT_LT(halfway, opened->y);
            EXPECT_GT(halfway, moved);
        }
        driver().advance(100);
        EXPECT_DOUBLE_EQ(driver().topmostVisibleText(c.title)->y, moved) << "and stays";
        fromPaperList(); // the dialog goes with the scene
        // Two of the cases share the title "請輸入題目", so a dialog left open could be mistaken for a
        // later one.
        ASSERT_FALSE(shows(c.title));
    }
}

TEST_F(AddQuestion, ADragAcrossATabIsNoTap) {
    openNewBank();
    const auto tab = driver().findId("tab題目");
    ASSERT_FALSE(tab.empty());
    // Moving 30 down cancels the tap. The second drag ends 6 right and 6 down, about 8.5 away, and
    // still opens the dialog.
    driver().drag(tab.front().x, tab.front().y, tab.front().x, tab.front().y + 30, 200);
    driver().runUntilIdle();
    EXPECT_FALSE(shows("請輸入題目"));
    driver().drag(tab.front().x, tab.front().y, tab.front().x + 6, tab.front().y + 6, 200);
    driver().runUntilIdle();
    EXPECT_TRUE(shows("請輸入題目")) << "a small slip is still a tap";
}

TEST_F(AddQuestion, EveryChangeDrawsAFreshSceneAndARefusalKeepsIt) {
    openNewBank();
    // The scene is looked up by name at each call, because a change replaces the object. The
    // pointers are for comparing addresses; the first must not be dereferenced once a change has
    // been made.
    const auto current = [this] { return rig.engine.runtime.scenes().scene("addQuestion"); };
    engine::Scene* const first = current();
    ASSERT_TRUE(tap("下一題"));
    EXPECT_EQ(current(), first) << "a refused move redraws nothing";
    write("題目", "一");
    engine::Scene* const second = current();
    EXPECT_NE(second, first) << "the scene removed itself and was made again";
    EXPECT_TRUE(shows("一"));
    EXPECT_EQ(rig.state.previousPage, "level1");
    EXPECT_EQ(rig.engine.runtime.scenes().existingScenes(), std::vector<std::string>{"addQuestion"})
        << "the paper list went once the editor showed";
}

TEST_F(AddQuestion, TheAnswerPickerStoresALetterOrAFreePoint) {
    openNewBank();
    const auto hasTick = [this](std::string_view option) {
        return !driver().findId("tick" + std::string(option)).empty();
    };

    // The choice is stored although option B has no text yet; the tick appears once the option is
    // filled in.
    answer("(B)");
    EXPECT_EQ(bankFile().at(0).at("R"), "B");
    EXPECT_FALSE(hasTick("(B)")) << "option B is empty";
    write("(B)", "乙");
    EXPECT_TRUE(hasTick("(B)"));
    EXPECT_FALSE(shows("(本題送分)"));

    // A free point is stored as "#" in place of the letter, so the tick on option B goes away.
    answer("(送分)");
    EXPECT_EQ(bankFile().at(0).at("R"), "#");
    EXPECT_TRUE(shows("(本題送分)"));
    EXPECT_FALSE(hasTick("(B)"));

    ASSERT_TRUE(tapId("tab答案"));
    // Closing the picker this way leaves the stored answer as it was.
    tapAt(160, 20); // the backdrop closes the picker
    EXPECT_FALSE(shows("請輸入答案"));
    EXPECT_EQ(bankFile().at(0).at("R"), "#");
}

TEST_F(AddQuestion, TheQuickEditsComputerButtonAsksFirst) {
    openNewBank();
    ASSERT_TRUE(tap("快速編輯"));
    ASSERT_TRUE(tapId("bulkEditor"));
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts().front().message, "是否進入大量編輯模式 ?");
    ASSERT_TRUE(driver().answerAlert("NO"));
    driver().runUntilIdle();
    EXPECT_TRUE(shows("請輸入題目")) << "NO leaves the dialog open";
    EXPECT_TRUE(driver().focusedInput());
    // After NO the button can be tapped again, and this time YES takes the dialog and its keyboard
    // away together with the scene.
    ASSERT_TRUE(tapId("bulkEditor"));
    ASSERT_TRUE(driver().answerAlert("YES"));
    driver().runUntilIdle();
    EXPECT_EQ(scene(), "addQuestionFast");
    EXPECT_FALSE(driver().focusedInput()) << "the keyboard went";
}

TEST_F(AddQuestion, ALateAnswerToTheBulkConfirmDoesNothing) {
    openNewBank();
    ASSERT_TRUE(tapId("counter"));
    // The alert does not belong to the scene, so its answer can arrive after the editor has gone.
    // It must then not open the bulk editor over the paper list.
    back(); // the editor goes while the confirm is open
    EXPECT_EQ(scene(), "level1");
    ASSERT_TRUE(driver().answerAlert("YES")) << "the alert outlives the scene";
    driver().runUntilIdle();
    EXPECT_EQ(scene(), "level1");
}

} // namespace
