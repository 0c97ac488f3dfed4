/*
 * Plays the bank search as a user would: typing, deleting, clearing, leaving and returning, and
 * tapping a result. The tests compare the drawn rows with the shared bookList, which the paper
 * list later reads. The query outlives the scene through a stored key, and on return it is
 * searched only after a delay, so those tests move the clock by hand.
 */
#include "SearchRig.h"

#include <gtest/gtest.h>

namespace {

using searchSubject::SearchRig;

TEST(SearchSubject, OpensOnThePromptWithEveryCandidateAsBookList) {
    SearchRig rig;
    rig.go("level0");
    rig.go("searchSubject");
    EXPECT_EQ(rig.driver.existingScenes(), std::vector<std::string>{"searchSubject"});
    EXPECT_TRUE(rig.driver.topmostVisibleText("搜尋科目"));
    EXPECT_TRUE(rig.promptShown());
    EXPECT_EQ(rig.clearAlpha(), 0);
    EXPECT_TRUE(rig.rows().empty());
    // The list is filled before anything is typed: nine fixture banks without the repeat and the
    // custom subject's make seven, though no row is drawn yet.
    EXPECT_EQ(rig.state.bookList.size(), 7u);
    EXPECT_EQ(rig.state.previousPage, "level0");
}

TEST(SearchSubject, EachCharacterTypedSearchesAgain) {
    SearchRig rig;
    rig.go("searchSubject");
    rig.typeQuery("1");
    // The rows show the numbers without their letters, 101a as 101, while the space in "50 1"
    // stays.
    EXPECT_EQ(rig.rows(), (std::vector<std::string>{"英文 詞彙題 101", "國文 單選題 17",
                                                    "國文 Tom's 題組 170", "數學(A) 50 分題 50 1"}));
    EXPECT_FALSE(rig.promptShown());
    EXPECT_EQ(rig.clearAlpha(), 1);
    rig.driver.type("7");
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.rows(), (std::vector<std::string>{"國文 單選題 17", "國文 Tom's 題組 170"}));
    // The shared list shrinks with the rows, so an index into it fits what is on screen.
    EXPECT_EQ(rig.state.bookList.size(), 2u);

    rig.driver.backspace();
    rig.driver.backspace();
    rig.driver.runUntilIdle();
    EXPECT_TRUE(rig.rows().empty()) << "an emptied field lists nothing";
    EXPECT_TRUE(rig.promptShown());
    EXPECT_EQ(rig.clearAlpha(), 0);
}

TEST(SearchSubject, TheClearButtonEmptiesTheListAndKeepsTheKeyboard) {
    SearchRig rig;
    rig.go("searchSubject");
    rig.typeQuery("題");
    ASSERT_EQ(rig.rows().size(), 5u);
    // Puts the focus away first, so the focus found after the clear tap must have come from the
    // clear button.
    rig.driver.submit();
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.driver.focusedInput()) << "return puts the keyboard away";

    ASSERT_TRUE(rig.driver.tap(rig.driver.findId("searchSubjectClear").front().object));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.field().text(), "");
    EXPECT_TRUE(rig.rows().empty());
    EXPECT_TRUE(rig.promptShown());
    EXPECT_EQ(rig.clearAlpha(), 0);
    ASSERT_TRUE(rig.driver.focusedInput());
    EXPECT_EQ(rig.driver.focusedInput()->id(), "searchSubjectField");
}

TEST(SearchSubject, TheLastQueryComesBackAndIsSearched40msLater) {
    SearchRig rig;
    rig.go("searchSubject");
    rig.typeQuery("17");
    // By the time the home scene is up, the field's text must be in the key file, which the next
    // entry reads.
    rig.go("level0");
    EXPECT_EQ(rig.keyFile(app::keys::kSearchSubjectText), "17");

    rig.go("searchSubject");
    EXPECT_EQ(rig.field().text(), "17");
    EXPECT_TRUE(rig.rows().empty());
    // The text is back at once but the rows are not: at 39 ms there are none yet, and the next
    // millisecond brings them.
    rig.driver.advance(39);
    EXPECT_TRUE(rig.rows().empty());
    rig.driver.advance(1);
    EXPECT_EQ(rig.rows(), (std::vector<std::string>{"國文 單選題 17", "國文 Tom's 題組 170"}));
}

TEST(SearchSubject, AnEmptyFieldIsStoredAndComesBackEmpty) {
    SearchRig rig;
    // Writes the key directly, as if an earlier visit had left a query of two characters; two
    // backspaces therefore empty the field.
    rig.keys.writeKey(app::keys::kSearchSubjectText, "詞彙");
    rig.go("searchSubject");
    rig.driver.advance(40);
    ASSERT_EQ(rig.rows(), std::vector<std::string>{"英文 詞彙題 101"});
    rig.driver.tap(rig.field());
    rig.driver.backspace();
    rig.driver.backspace();
    rig.go("level0");
    // The empty text must replace the old query in the file, or 詞彙 would come back on the next
    // entry.
    EXPECT_EQ(rig.keyFile(app::keys::kSearchSubjectText), "");

    rig.go("searchSubject");
    rig.driver.advance(40);
    EXPECT_EQ(rig.field().text(), "");
    EXPECT_TRUE(rig.promptShown());
    EXPECT_TRUE(rig.rows().empty());
}

struct TapCase {
    std::string platform;
    std::string storedSubject; // the key select0 after the tap
};

TEST(SearchSubject, AResultTapOpensItsPaperList) {
    // The tap changes select0 in the state on both platforms, but the stored key follows only on
    // Win; on iPhone OS it keeps the old subject.
    for (const TapCase& c : {TapCase{"iPhone OS", "國文"}, TapCase{"Win", "英文"}}) {
        SearchRig rig;
        rig.engine.host.setPlatform(c.platform);
        rig.keys.writeKey(app::keys::kSelect0, "國文");
        rig.state.select0 = "國文";
        rig.go("searchSubject");
        // The bracket is a single byte and so searches the numbers, where only 2(3)b contains it.
        rig.typeQuery("(");
        ASSERT_EQ(rig.rows(), std::vector<std::string>{"英文 閱讀測驗(一) 2(3)"});
        ASSERT_TRUE(rig.driver.tap("英文 閱讀測驗(一) 2(3)"));
        rig.driver.runUntilIdle();
        EXPECT_EQ(rig.driver.currentScene(), "level1") << c.platform;
        // Counted from one: the value 1 stands for the bank at index 0 of bookList.
        EXPECT_EQ(rig.state.select11, 1);
        EXPECT_EQ(rig.state.select1, "閱讀測驗(一)");
        EXPECT_EQ(rig.state.select0, "英文");
        EXPECT_EQ(rig.state.bookList.at(0).P, "e4") << "the paper list finds the bank at select11";
        EXPECT_EQ(rig.keyFile(app::keys::kSelect0), c.storedSubject) << c.platform;
    }
}

} // namespace
