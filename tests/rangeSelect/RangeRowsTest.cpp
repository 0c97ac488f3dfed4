/*
 * Checks the functions behind the year picker on plain lists: cutting a paper list down to one
 * bank, merging neighbouring rows of the same year, turning rows into wheel entries and building
 * the title. The wheel cases go through one helper that merges first and formats second, so the
 * newest and oldest marks are judged on the merged rows.
 */
#include "app/rangeSelect/RangeRows.h"

#include "Rows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using rangeSelect::paperRow;
using rangeSelect::paperRows;

std::vector<std::string> entriesFor(const app::PaperList& rows) {
    return app::wheelEntries(app::withoutNeighbourRepeats(rows));
}

TEST(RangeRows, WheelEntriesRunFromNewestToOldest) {
    struct Case {
        std::vector<std::string> years;
        std::vector<std::string> entries;
        const char* why;
    };
    // The marks go by position and not by year: in 113, 112, 113 the first row gets 最新 and the
    // last gets 最舊, though both name the same year.
    const std::vector<Case> cases = {
        {{"113", "112", "111"},
         {"113 年考古題年 (最新)", "112 年考古題年", "111 年考古題年 (最舊)"},
         "three papers"},
        {{"113"}, {"113 年考古題年 (最新) (最舊)"}, "a single row carries both marks"},
        {{"113", "112", "112", "111"},
         {"113 年考古題年 (最新)", "112 年考古題年", "111 年考古題年 (最舊)"},
         "neighbours of the same year count once"},
        {{"112", "112", "112"}, {"112 年考古題年 (最新) (最舊)"}, "a run of one year leaves one row"},
        {{"113", "112", "113"},
         {"113 年考古題年 (最新)", "112 年考古題年", "113 年考古題年 (最舊)"},
         "a year again after another is not a neighbour"},
        {{"113", "113", "112", "112"}, {"113 年考古題年 (最新)", "112 年考古題年 (最舊)"}, "two runs"},
        {{}, {}, "no rows, no entries"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entriesFor(paperRows(c.years)), c.entries) << c.why;
    }
}

TEST(RangeRows, ARunKeepsItsLastRow) {
    // Both 112 rows carry the same text and merge into one, so only P can tell which of the two
    // survived.
    app::PaperList rows = paperRows({"113", "112", "112"});
    rows[1].P = "first";
    rows[2].P = "last";
    const app::PaperList merged = app::withoutNeighbourRepeats(rows);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[1].P, "last");
}

TEST(RangeRows, OnlyTheChosenBanksRowsInOrder) {
    app::PaperList ccc = {paperRow("113", "學測國文"), paperRow("113", "指考國文"),
                          paperRow("112", "學測國文"), paperRow("111", "學測國文", "英文")};
    ccc.push_back(app::PaperEntry{}); // a row without a bank
    const app::PaperList rows = app::rangeRows(ccc, "學測國文");
    // The 指考國文 row and the row without a bank drop out; the other three keep their list order.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].A, "113 年考古題");
    EXPECT_EQ(rows[1].A, "112 年考古題");
    EXPECT_EQ(rows[2].A, "111 年考古題") << "the subject is not compared";
    EXPECT_TRUE(app::rangeRows(ccc, "分科化學").empty());
}

TEST(RangeRows, TitleNamesTheLastRowAndTheBank) {
    // The title puts the last row's A and C behind fixed words. An empty list has no last row, so
    // the fixed words stand alone.
    EXPECT_EQ(app::rangeTitle(paperRows({"113", "112", "111", "111"})), "範圍選擇111 年考古題學測國文");
    EXPECT_EQ(app::rangeTitle({}), "範圍選擇");
}

} // namespace
