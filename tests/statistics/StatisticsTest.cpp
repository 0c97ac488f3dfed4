/*
 * Drives the statistics scene over a history written with app::appendHistory, covering the list,
 * its limit, clearing and the way back. Entries go in before rig.go opens the scene. Clearing
 * passes through a YES/NO question, and its result is checked both on screen and in
 * statistics.json.
 */
#include "app/lib/scoreHistory.h"
#include "gameover/ResultsRig.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

namespace {

using results::ResultsRig;

// The timestamp is the same for each entry, so the order on screen can come only from the order of
// the calls.
void addEntry(ResultsRig& rig, const std::string& key, const std::string& label, int right, int wrong) {
    app::HistoryEntry entry;
    entry.n = label;
    entry.r = right;
    entry.w = wrong;
    entry.t = "2026-05-07 09:03";
    app::appendHistory(rig.tables, key, entry);
}

TEST(Statistics, ListsTheBanksQuizzesNewestFirstWithLabelAndPercent) {
    ResultsRig rig;
    addEntry(rig, "國文_選擇題", "112年", 2, 1);
    addEntry(rig, "國文_選擇題", "隨機試題", 3, 1);
    addEntry(rig, "英文_選擇題", "100年", 5, 0);
    rig.go("statistics");

    EXPECT_TRUE(rig.shows("成績統計"));
    const auto random = rig.driver.topmostVisibleText("隨機試題");
    const auto paper = rig.driver.topmostVisibleText("112年考古題");
    ASSERT_TRUE(random);
    ASSERT_TRUE(paper);
    // y grows downwards, so the smaller value is the higher row. The percentages are right answers
    // out of all: 3 of 4 is 75%, and 2 of 3 is rounded up to 67%.
    EXPECT_LT(random->y, paper->y) << "newest on top";
    EXPECT_TRUE(rig.shows("75%"));
    EXPECT_TRUE(rig.shows("67%"));
    EXPECT_FALSE(rig.shows("100年考古題")) << "another subject's history";
}

TEST(Statistics, ShowsAtMost30Rows) {
    ResultsRig rig;
    // 31 entries are one more than the list shows, so the first one added drops out and entry 2
    // becomes the oldest.
    for (int i = 1; i <= 31; ++i)
        addEntry(rig, "國文_選擇題", std::to_string(i), i, 1);
    rig.go("statistics");
    EXPECT_TRUE(rig.shows("31考古題"));
    // This relies on findText matching whole texts, since "1考古題" is also the end of "31考古題".
    EXPECT_TRUE(rig.driver.findText("1考古題").empty());
    rig.driver.drag(160, 400, 160, 60, 300);
    rig.driver.drag(160, 400, 160, 60, 300);
    rig.driver.drag(160, 400, 160, 60, 300);
    rig.driver.advance(3000);
    EXPECT_TRUE(rig.shows("2考古題")) << "the oldest kept entry, at the bottom";
}

TEST(Statistics, ClearingAfterYesDropsOnlyThisBank) {
    ResultsRig rig;
    addEntry(rig, "國文_選擇題", "112年", 2, 1);
    addEntry(rig, "國文_混合題", "112年", 1, 1);
    rig.go("statistics");

    ASSERT_TRUE(rig.driver.tap("清除紀錄"));
    rig.driver.runUntilIdle();
    EXPECT_TRUE(rig.shows("是否要清除紀錄 ?"));
    ASSERT_TRUE(rig.driver.tap("NO"));
    rig.driver.runUntilIdle();
    EXPECT_TRUE(rig.shows("112年考古題"));
    EXPECT_EQ(app::readHistory(rig.tables, "國文_選擇題").size(), 1u);

    ASSERT_TRUE(rig.driver.tap("清除紀錄"));
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.driver.tap("YES"));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.shows("112年考古題"));
    const auto table = rig.tables.readTableFile("statistics.json");
    ASSERT_TRUE(table);
    // The bank's key itself is gone, not left with an empty list, while the other bank of the same
    // subject stays.
    EXPECT_FALSE(table->contains("國文_選擇題"));
    EXPECT_TRUE(table->contains("國文_混合題"));
}

TEST(Statistics, AClearingThatCannotBeWrittenKeepsTheListAndSaysSo) {
    ResultsRig rig;
    addEntry(rig, "國文_選擇題", "112年", 2, 1);
    const auto before = rig.documents.read("statistics.json");
    rig.go("statistics");
    ASSERT_TRUE(rig.driver.tap("清除紀錄"));
    rig.driver.runUntilIdle();
    {
        // The limit covers only the confirming tap, so the history can be written normally before
        // it, and it is lifted again when the block ends.
        FullDisk full;
        ASSERT_TRUE(rig.driver.tap("YES"));
        rig.driver.runUntilIdle();
    }
    EXPECT_TRUE(rig.printed("toast: 紀錄無法清除，請再試一次"));
    EXPECT_TRUE(rig.shows("112年考古題"));
    // The stored text must be identical, so a failed write may not cut the old file short.
    EXPECT_EQ(rig.documents.read("statistics.json"), before);
}

TEST(Statistics, ClearingAnEmptyHistoryStillWritesTheFile) {
    ResultsRig rig;
    rig.go("statistics");
    ASSERT_TRUE(rig.driver.tap("清除紀錄"));
    rig.driver.runUntilIdle();
    ASSERT_TRUE(rig.driver.tap("YES"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.tables.readTableFile("statistics.json"), engine::Json::object());
}

TEST(Statistics, BackReturnsToThePaperList) {
    ResultsRig rig;
    rig.go("statistics");
    EXPECT_EQ(rig.state.previousPage, "level1");
    rig.driver.tapAt(20, 36.5);
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "level1");
}

} // namespace
