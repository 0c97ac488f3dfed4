/*
 * Checks the quiz history kept in statistics.json, a table with one list per subject and bank.
 * Tests append, read and clear through the app functions, then look at the file itself through
 * HistoryFiles to see what was really stored.
 */
#include "app/lib/scoreHistory.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct HistoryFiles {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};

    // Gives a JSON null when the table cannot be read, so a missing file differs from an empty
    // table.
    engine::Json file() const { return tables.readTableFile("statistics.json").value_or(nullptr); }
};

// The time is fixed, so the stored form can be compared exactly.
app::HistoryEntry entry(int right, int wrong, std::string label = "113年") {
    app::HistoryEntry e;
    e.n = std::move(label);
    e.r = right;
    e.w = wrong;
    e.t = "2026-05-07 09:03";
    return e;
}

TEST(ScoreHistory, KeepsTheNewest30FirstUnderSubjectAndBank) {
    HistoryFiles files;
    const auto key = app::historyKey("國文", "選擇題");
    EXPECT_EQ(key, "國文_選擇題");
    // The count of right answers doubles as the number of the quiz, which shows afterwards which
    // entries were kept.
    for (int i = 1; i <= 31; ++i)
        ASSERT_TRUE(app::appendHistory(files.tables, key, entry(i, 1)));

    const auto list = app::readHistory(files.tables, key);
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.front().r, 31); // newest first
    EXPECT_EQ(list.back().r, 2);   // the first quiz dropped out
    EXPECT_EQ(files.file()[key][0],
              (engine::Json{{"n", "113年"}, {"w", 1}, {"r", 31}, {"t", "2026-05-07 09:03"}}));
}

TEST(ScoreHistory, QuizWithoutAnswersWritesNothing) {
    HistoryFiles files;
    EXPECT_FALSE(app::appendHistory(files.tables, "國文_選擇題", entry(0, 0)));
    EXPECT_FALSE(files.documents.exists("statistics.json"));
}

// The other two keys each share one half with the cleared one, so only a match of the whole key
// passes.
TEST(ScoreHistory, ClearingOneBankLeavesTheOthers) {
    HistoryFiles files;
    app::appendHistory(files.tables, "國文_選擇題", entry(3, 1));
    app::appendHistory(files.tables, "國文_混合題", entry(2, 2));
    app::appendHistory(files.tables, "英文_選擇題", entry(1, 3));

    ASSERT_TRUE(app::clearHistory(files.tables, "國文_選擇題"));
    const auto table = files.file();
    EXPECT_FALSE(table.contains("國文_選擇題"));
    EXPECT_EQ(table["國文_混合題"].size(), 1u);
    EXPECT_EQ(table["英文_選擇題"].size(), 1u);
}

TEST(ScoreHistory, ClearingWithoutAFileWritesAnEmptyTable) {
    HistoryFiles files;
    // Clearing succeeds with nothing to clear and leaves an empty object on disk.
    ASSERT_TRUE(app::clearHistory(files.tables, "國文_選擇題"));
    EXPECT_EQ(files.file(), engine::Json::object());
    EXPECT_TRUE(app::readHistory(files.tables, "國文_選擇題").empty());
}

TEST(ScoreHistory, OddContentReadsAsLittleAsPossibleAndIsReplacedOnAppend) {
    HistoryFiles files;
    // The first value is a text where a list belongs. The second is a list of one object, with a
    // number as label and a text as count, followed by a bare 5.
    files.tables.writeTableFile(
        {{"國文_選擇題", "not a list"}, {"英文_選擇題", {{{"n", 113}, {"r", "x"}}, 5}}}, "statistics.json");
    EXPECT_TRUE(app::readHistory(files.tables, "國文_選擇題").empty());
    const auto odd = app::readHistory(files.tables, "英文_選擇題");
    ASSERT_EQ(odd.size(), 1u); // the non-object is skipped
    // A number as label is read as its text, and a count that is no number is read as 0.
    EXPECT_EQ(odd[0].n, "113");
    EXPECT_EQ(odd[0].r, 0);

    // The text cannot be extended, so a new list with this one entry takes its place.
    app::appendHistory(files.tables, "國文_選擇題", entry(1, 0));
    EXPECT_EQ(app::readHistory(files.tables, "國文_選擇題").size(), 1u);
    EXPECT_EQ(files.file()["英文_選擇題"].size(), 2u) << "other keys stay as they were";
}

TEST(ScoreHistory, TimeIsZeroPaddedLocalDateAndTime) {
    engine::LocalDateTime time;
    time.year = 2026;
    time.month = 5;
    time.day = 7;
    time.hour = 9;
    time.minute = 3;
    EXPECT_EQ(app::historyTime(time), "2026-05-07 09:03");
    // Values that already have two digits stay as they are.
    time.month = 12;
    time.day = 31;
    time.hour = 23;
    time.minute = 59;
    EXPECT_EQ(app::historyTime(time), "2026-12-31 23:59");
}

} // namespace
