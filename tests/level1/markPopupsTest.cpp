/*
 * Tests the popups that open when the heart, note or star figure of a paper's row is pressed: the
 * counts they show, the quizzes they start and the resets they offer. MarksRig fills the three
 * mark tables and opens level1; the tests then press a figure, read the visible texts and compare
 * the quiz or the stored tables. Row 1 stands for the whole bank, rows 2 to 4 for papers 113, 112
 * and 111. Rows ignore presses for 100 ms after a popup closes, so a test that presses again must
 * first advance the driver's clock. Loops whose cases start a quiz or reset a store build a fresh
 * MarksRig per case.
 */
#include "PapersRig.h"
#include "app/StoredKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>

namespace {

using engine::Json;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Where a row's figures can be pressed: hearts at 260 beside notes at 220, stars at 296.
constexpr double kHeartsX = 253;
constexpr double kNotesX = 213;
constexpr double kStarsX = 300;

// 國文 單選題 with papers 113 (3 questions), 112 (3) and 111 (2), and marks of this bank and of
// another one (en_...), which no popup of this bank may touch.
//   hearts: 113_1, 113_3, 112_2 (111_1 holds 0, no heart)
//   notes:  113_2, 112_1 (hidden), 112_3
//   stars:  113_1 3, 113_2 5, 112_1 2, 111_2 1
struct MarksRig : PapersRig {
    // The tables are written before open(), because the list draws its figures from what is stored
    // then. A test that changes a table later and needs the rows redrawn has to remove level1 and
    // call open() again.
    MarksRig() {
        threePapers(3, 3, 2);
        writeTable(app::keys::kPastExamFile,
                   {{"cn_113_1", 1}, {"cn_113_3", 1}, {"cn_112_2", 1}, {"cn_111_1", 0}, {"en_113_1", 1}});
        writeTable(
            app::keys::kNotebookFile,
            {{"cn_113_2", "n"}, {"cn_112_1", "（此題已隱藏）"}, {"cn_112_3", "x"}, {"en_113_1", "keep"}});
        writeTable(app::keys::kSaveProgressFile,
                   {{"cn_113_1", 3}, {"cn_113_2", 5}, {"cn_112_1", 2}, {"cn_111_2", 1}, {"en_113_1", 4}});
        open();
    }

    // The height comes from the row's centre, so x alone decides which figure of the row is hit.
    void press(int row, double x) { driver.tapAt(x, rowCentre(row)); }
    bool shows(std::string_view text) const { return driver.topmostVisibleText(text).has_value(); }
    // The counts at the right of the star popup's choices, top to bottom.
    std::vector<std::string> choiceCounts() const {
        std::vector<std::string> counts;
        // The whole text has to match, so "4題" is taken while a heart popup's "共 3 題" and a
        // choice's own label are not.
        static const std::regex count("[0-9]+題");
        for (const auto& text : driver.visibleTexts())
            if (std::regex_match(text, count))
                counts.push_back(text);
        return counts;
    }
    std::vector<std::string> quizIds() const {
        // A question without an N gives an empty id, so it still shows up as a difference in the
        // comparison.
        std::vector<std::string> ids;
        for (const auto& question : state.quizArray)
            ids.push_back(question->N.value_or(""));
        return ids;
    }
    std::vector<std::string> idsIn(std::string_view name) const {
        std::vector<std::string> ids;
        // items() only refers to the object it walks over, so the table is held in a local that
        // lives as long as the loop. A missing table gives no ids.
        const Json stored = table(name).value_or(Json::object());
        for (const auto& [id, value] : stored.items())
            ids.push_back(id);
        return ids;
    }
};

// A new fixture is made for each test, so changes to the stores do not carry over. MarksRig stays
// apart from testing::Test so that a loop can also create one as a plain local.
class MarkPopups : public testing::Test, public MarksRig {};

// Row 1 shows 3 hearts from 113_1, 113_3 and 112_2: the 0 under cn_111_1 is no heart, and en_113_1
// belongs to another bank. Row 3 shows 2 notes, 112_1 and 112_3.
TEST_F(MarkPopups, TheHeartsAndNotesPopupsCountTheRowsMarkedQuestions) {
    const struct {
        int row;
        double x;
        const char* title;
        const char* count;
    } cases[] = {
        {1, kHeartsX, "測驗加入愛心的題目", "共 3 題"}, // the sum over every paper
        {2, kHeartsX, "測驗加入愛心的題目", "共 2 題"},
        {3, kHeartsX, "測驗加入愛心的題目", "共 1 題"},
        {1, kNotesX, "測驗加入筆記的題目", "共 3 題"},
        {3, kNotesX, "測驗加入筆記的題目", "共 2 題"}, // a hidden question's note counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " " << c.title);
        press(c.row, c.x);
        EXPECT_EQ(driver.currentScene(), "level1") << "the press does not start the row's quiz";
        EXPECT_TRUE(shows(c.title));
        EXPECT_TRUE(shows(c.count));
        EXPECT_TRUE(shows("是否要進行測驗?"));
        ASSERT_TRUE(driver.tap("NO"));
        driver.runUntilIdle();
        EXPECT_FALSE(shows(c.count)) << "NO closes the popup";
        // Without this wait the next case's press would fall into the 100 ms after the closing and
        // be ignored.
        driver.advance(100);
    }
}

// A question without an entry counts as 0 stars. For row 1 that gives 113_3, 112_2, 112_3 and
// 111_1, so 4; the limit of 2 adds 112_1 and 111_2, so 6; the limit of 4 adds 113_1, so 7. The
// hidden 112_1 is counted here, although the star quizzes leave it out.
TEST_F(MarkPopups, TheStarPopupCountsEachLimitAfreshFromTheStoredStars) {
    const struct {
        int row;
        std::vector<std::string> counts; // at most 0, 2 and 4 stars
    } cases[] = {
        {1, {"4題", "6題", "7題"}},
        {2, {"1題", "1題", "2題"}}, // 3 stars count for the last limit only, 5 for none
        {3, {"2題", "3題", "3題"}},
        {4, {"1題", "2題", "2題"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        press(c.row, kStarsX);
        EXPECT_TRUE(shows("依照星星數量測驗"));
        EXPECT_EQ(choiceCounts(), c.counts);
        EXPECT_TRUE(shows("重置星星數量"));
        driver.tapAt(160, 470); // the backdrop
        driver.runUntilIdle();
        EXPECT_FALSE(shows("依照星星數量測驗"));
        driver.advance(100);
    }
    // Stars earned since the list was drawn are counted when the popup opens.
    writeTable(app::keys::kSaveProgressFile, Json::object());
    // level1 is not opened again, so the new numbers can only come from reading the table at the
    // press. With no entries, the three questions of 113 fall under each of the limits.
    press(2, kStarsX);
    EXPECT_EQ(choiceCounts(), (std::vector<std::string>{"3題", "3題", "3題"}));
}

TEST_F(MarkPopups, ARowWithoutStarsOffersEveryChoiceAndNoReset) {
    press(4, kStarsX); // 111 has one star: the reset shows
    EXPECT_TRUE(shows("重置星星數量"));
    driver.tapAt(160, 470);
    driver.runUntilIdle();
    driver.advance(100);

    writeTable(app::keys::kSaveProgressFile, Json::object());
    // Opening level1 again makes the rows themselves be drawn from the emptied table, not just the
    // popup's counts.
    engine.runtime.scenes().removeScene("level1");
    open();
    press(2, kStarsX);
    EXPECT_EQ(choiceCounts(), (std::vector<std::string>{"3題", "3題", "3題"}));
    EXPECT_FALSE(shows("重置星星數量"));
}

TEST_F(MarkPopups, AChoiceWithNothingToPlayCannotBePressed) {
    // Both questions of 111 get 5 stars, one above the highest limit of 4, so even the widest
    // choice is left with 0題.
    writeTable(app::keys::kSaveProgressFile, {{"cn_111_1", 5}, {"cn_111_2", 5}});
    engine.runtime.scenes().removeScene("level1");
    open();
    press(4, kStarsX);
    ASSERT_EQ(choiceCounts(), (std::vector<std::string>{"0題", "0題", "0題"}));
    // The tap itself succeeds because the driver finds the text; that the choice does nothing
    // shows in the checks that follow.
    ASSERT_TRUE(driver.tap("測驗 0 ~ 4 顆星星的題目"));
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "level1");
    EXPECT_TRUE(driver.alerts().empty());
    EXPECT_TRUE(shows("依照星星數量測驗")) << "a press on it does not close the popup either";
}

// The star cases follow from the stored values: up to 2 stars over the whole bank takes the four
// questions without stars and 111_2 with 1, but not 112_1, which has 2 and is hidden. Up to 4 in
// paper 113 drops only 113_2 with its 5.
TEST_F(MarkPopups, AFilteredQuizHoldsExactlyTheRowsChosenQuestions) {
    const struct {
        const char* name;
        int row;
        double x;
        const char* choice; // the button that starts the quiz
        std::vector<std::string> ids;
    } cases[] = {
        {"hearts, all papers", 1, kHeartsX, "YES", {"cn_113_1", "cn_113_3", "cn_112_2"}},
        {"hearts, one paper", 2, kHeartsX, "YES", {"cn_113_1", "cn_113_3"}},
        // A hidden question stays in the notes quiz (last); it is left out of the star quizzes.
        {"notes, one paper", 3, kNotesX, "YES", {"cn_112_3", "cn_112_1"}},
        {"no stars, all papers",
         1,
         kStarsX,
         "測驗 0 顆星星的題目",
         {"cn_113_3", "cn_112_2", "cn_112_3", "cn_111_1"}},
        {"up to 2, all papers",
         1,
         kStarsX,
         "測驗 0 ~ 2 顆星星的題目",
         {"cn_113_3", "cn_112_2", "cn_112_3", "cn_111_1", "cn_111_2"}},
        {"up to 4, one paper", 2, kStarsX, "測驗 0 ~ 4 顆星星的題目", {"cn_113_1", "cn_113_3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A started quiz leaves level1 and stores the chosen row, so each case needs a rig of its
        // own.
        MarksRig rig;
        rig.press(c.row, c.x);
        ASSERT_TRUE(rig.driver.tap(c.choice));
        rig.driver.runUntilIdle();
        ASSERT_EQ(rig.driver.currentScene(), "quiz");
        // Only the notes case compares the order, since the hidden 112_1 must come after 112_3.
        // The string_view makes this a comparison of characters instead of pointers.
        if (std::string_view(c.name) == "notes, one paper")
            EXPECT_EQ(rig.quizIds(), c.ids);
        else
            EXPECT_THAT(rig.quizIds(), UnorderedElementsAreArray(c.ids));
        // The stored row counts from 0 while c.row counts from 1, so a quiz from row 3 stores 2
        // under the bank's name.
        EXPECT_EQ(*rig.table(app::keys::kSelect2File), Json({{"國文單選題", c.row - 1}}))
            << "the row is remembered as the last chosen";
    }
}

TEST_F(MarkPopups, AFilteredQuizWithNothingLeftAlertsAndReloads) {
    documents.remove(app::keys::kPastExamFile); // gone since the list was drawn
    press(2, kHeartsX);
    ASSERT_TRUE(driver.tap("YES"));
    driver.runUntilIdle();
    ASSERT_EQ(driver.alerts().size(), 1u);
    EXPECT_EQ(driver.alerts()[0].message, "沒有題目可以測驗");
    EXPECT_EQ(driver.currentScene(), "level1");
    EXPECT_FALSE(shows("測驗加入愛心的題目")) << "the list is built afresh, without the popup";
}

// Ids outside the pressed row must survive: resetting the hearts of 113 removes cn_113_1 and
// cn_113_3 but keeps en_113_1, which differs only in its prefix.
TEST_F(MarkPopups, AResetClearsTheRowsEntriesOfItsStoreOnly) {
    const struct {
        const char* name;
        int row;
        double x;
        const char* button;
        std::string_view store;
        std::vector<std::string> kept;
    } cases[] = {
        {"hearts of one paper",
         2,
         kHeartsX,
         "重置愛心數量",
         app::keys::kPastExamFile,
         {"cn_112_2", "cn_111_1", "en_113_1"}},
        // Whatever the value: the 0 under 111_1 goes too.
        {"hearts of every paper", 1, kHeartsX, "重置愛心數量", app::keys::kPastExamFile, {"en_113_1"}},
        // The hidden question's marker goes with its note.
        {"notes of one paper",
         3,
         kNotesX,
         "重置筆記數量",
         app::keys::kNotebookFile,
         {"cn_113_2", "en_113_1"}},
        {"stars of one paper",
         4,
         kStarsX,
         "重置星星數量",
         app::keys::kSaveProgressFile,
         {"cn_113_1", "cn_113_2", "cn_112_1", "en_113_1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MarksRig rig;
        rig.press(c.row, c.x);
        ASSERT_TRUE(rig.driver.tap(c.button));
        rig.driver.runUntilIdle();
        auto alerts = rig.driver.alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message, "是否要重置紀錄?");
        EXPECT_THAT(alerts[0].buttons, ElementsAre("NO", "YES"));

        // The table is read after the button but before the answer, so the comparison shows what
        // NO alone does.
        const auto before = rig.table(c.store);
        ASSERT_TRUE(rig.driver.answerAlert("NO"));
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.table(c.store), before) << "NO changes nothing";
        EXPECT_TRUE(rig.shows(c.button)) << "and leaves the popup open";

        // The popup is still open after NO, so its button can be pressed again without waiting 100
        // ms.
        ASSERT_TRUE(rig.driver.tap(c.button));
        rig.driver.runUntilIdle();
        ASSERT_TRUE(rig.driver.answerAlert("YES"));
        rig.driver.runUntilIdle();
        EXPECT_THAT(rig.idsIn(c.store), UnorderedElementsAreArray(c.kept));
        EXPECT_EQ(rig.driver.currentScene(), "level1");
        EXPECT_FALSE(rig.shows(c.button)) << "the list is built again";
        EXPECT_EQ(rig.highlightedSlots(), std::vector<int>{c.row}) << "the row is remembered";
    }
}

// The row was drawn while the store still existed, so its heart figure can still be pressed. The
// reset must leave an empty object behind; a table that stayed missing would not compare equal to
// it.
TEST_F(MarkPopups, AResetOfAMissingStoreWritesItEmpty) {
    documents.remove(app::keys::kPastExamFile);
    press(2, kHeartsX);
    ASSERT_TRUE(driver.tap("重置愛心數量"));
    driver.runUntilIdle();
    ASSERT_TRUE(driver.answerAlert("YES"));
    driver.runUntilIdle();
    EXPECT_EQ(table(app::keys::kPastExamFile), Json::object());
    // "x2" was the row's figure for 113_1 and 113_3 when the list was first drawn.
    EXPECT_FALSE(textInRow(2, "x2")) << "the hearts are recounted";
}

TEST_F(MarkPopups, RowTapsWaitUntilAPopupHasBeenClosedFor100Ms) {
    press(2, kHeartsX);
    driver.tapAt(160, 470); // the backdrop closes the popup and takes the touch
    driver.runUntilIdle();
    EXPECT_FALSE(shows("共 2 題"));
    EXPECT_EQ(driver.currentScene(), "level1");

    // runUntilIdle() does not carry the clock past the 100 ms, so this tap still falls within the
    // wait.
    ASSERT_TRUE(driver.tap("112 年考古題"));
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "level1") << "a row tap right after the closing is ignored";
    press(3, kStarsX);
    EXPECT_FALSE(shows("依照星星數量測驗")) << "and so is a star press";

    driver.advance(100);
    ASSERT_TRUE(driver.tap("112 年考古題"));
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "quiz");
}

// The touches are posted by hand because a tap would also lift the finger and open the popup.
TEST_F(MarkPopups, APressShowsItsHintUntilItEndsOrIsCancelled) {
    auto& touch = engine.runtime.touch();
    const struct {
        double x;
        const char* hint;
    } cases[] = {
        {kHeartsX, "測驗加入愛心的題目"}, {kNotesX, "測驗加入筆記的題目"}, {kStarsX, "測驗未滿3顆星的題目"}};
    int id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        // Each press gets a new touch id, and the cancel below has to carry the same one to end
        // this press.
        touch.post(engine::TouchPhase::began, c.x, rowCentre(2), ++id);
        driver.runUntilIdle();
        driver.advance(400);
        EXPECT_TRUE(driver.topmostSeenText(c.hint));
        touch.post(engine::TouchPhase::cancelled, c.x, rowCentre(2), id);
        driver.runUntilIdle();
        // For hearts and notes the hint has the same text as the popup's title, so this also shows
        // that the cancelled press opened no popup.
        EXPECT_FALSE(shows(c.hint));
    }
    // A cancelled press leaves the rows free.
    ASSERT_TRUE(driver.tap("112 年考古題"));
    driver.runUntilIdle();
    EXPECT_EQ(driver.currentScene(), "quiz");
}

} // namespace
