/*
 * Checks how the settings scene changes with the edition record. Each test launches the app,
 * alters the record's title, answer-order flag or year unit, and only then opens the settings,
 * since the rows are composed from the record as the scene is drawn. The drawn labels are then
 * collected from top to bottom and compared with the expected list, so a missing, extra or
 * misplaced row fails alike.
 */
#include "RowLabels.h"
#include "SettingRig.h"

#include <gtest/gtest.h>

namespace {

// The rows drawn, in order from the top.
std::vector<std::string> drawnRows(SettingRig& rig, const std::vector<std::string>& candidates) {
    // The height comes first in the pair, so the sort below orders by position and uses the label
    // only to break a tie.
    std::vector<std::pair<double, std::string>> found;
    for (const auto& row : candidates) {
        const auto drawn = rig.driver.findText(row);
        // A candidate that isn't drawn is left out, so callers can pass every known label and get
        // just the rows on screen.
        if (!drawn.empty())
            found.emplace_back(drawn.back().y, row);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> rows;
    for (const auto& [y, row] : found)
        rows.push_back(row);
    return rows;
}

// This edition's rows and the rows only other editions show.
std::vector<std::string> everyRow() {
    auto rows = kVeltranoRows;
    rows.insert(rows.end(), {"查詢問題時開啟新視窗", "法規查詢"});
    return rows;
}
// Built during start-up from kVeltranoRows, which the header above defines earlier, so that list
// is already filled when it is copied.
const std::vector<std::string> kEveryRow = everyRow();

TEST(SettingEditions, HalvorinShowsTheRowsOfTheChosenTab) {
    SettingRig rig;
    rig.launch();
    rig.state.editionRecord.input_appTitle = "Halvorin";
    // A leftover value, so that the "0" expected below shows that opening the settings resets it.
    rig.keys.writeKey(keys::kLaws0Text, "12");
    rig.openSettings();
    for (auto tab : {"外 觀", "功 能", "更 多"})
        EXPECT_TRUE(rig.showsText(tab)) << tab;
    EXPECT_EQ(drawnRows(rig, kEveryRow),
              (std::vector<std::string>{"主題顏色", "星星圖示", "成就獎勵", "黑底模式"}));
    EXPECT_EQ(rig.keyFile(keys::kLaws0Text), "0");
    EXPECT_EQ(rig.keyFile(keys::kLaws0Y), "0");
    // The list starts under the strip: the first row 3 × s below the list's top plus half a pitch.
    EXPECT_DOUBLE_EQ(rig.driver.findText("主題顏色").back().y, rig.rowTop() + 1 + 50 + 21 + 3);

    ASSERT_TRUE(rig.driver.tap("功 能"));
    rig.driver.runUntilIdle();
    // Tabs are stored counting from 1, so the second one writes "2".
    EXPECT_EQ(rig.keyFile(keys::kSettingSwitchNum), "2");
    EXPECT_EQ(drawnRows(rig, kEveryRow),
              (std::vector<std::string>{"隨機順序出題", "只顯示 5 年內的題目", "自動將答錯的題目加到愛心",
                                        "答題後自動跳到下一題", "隨機選項順序", "隨機試題的題數",
                                        "直接顯示正確答案"}));
    EXPECT_EQ(rig.timesShown("setting"), 1) << "drawn again in place";
    // The chosen tab is brighter than the others.
    EXPECT_GT(rig.driver.findText("功 能").back().alpha, rig.driver.findText("外 觀").back().alpha);

    // A row acts by its place in the tab's list.
    rig.tapSquare("隨機選項順序");
    // "0" stands for shuffled options. The first start leaves the key at "1", so one tap turns
    // shuffling on.
    EXPECT_EQ(rig.keyFile(keys::kSettingRandomAnswer), "0");

    // The tab is kept for the next visit; its rows lead on like the others.
    rig.driver.pressKey("back");
    rig.driver.runUntilIdle();
    rig.keys.writeKey(keys::kLaws0Y, "7");
    rig.openSettings();
    // This row belongs to the second tab only, so seeing it proves that the tab was kept.
    EXPECT_TRUE(rig.showsText("隨機選項順序"));
    EXPECT_EQ(rig.keyFile(keys::kLaws0Y), "0");
    ASSERT_TRUE(rig.driver.tap("更 多"));
    rig.driver.runUntilIdle();
    EXPECT_EQ(drawnRows(rig, kEveryRow), (std::vector<std::string>{"更多工具", "法規查詢"}));
    rig.tapSquare("法規查詢");
    EXPECT_EQ(rig.driver.currentScene(), "data.laws0");
    rig.driver.pressKey("back");
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.driver.currentScene(), "setting");
    EXPECT_TRUE(rig.showsText("法規查詢"));
}

TEST(SettingEditions, DarkModeOnATabKeepsTheTab) {
    SettingRig rig;
    rig.launch();
    rig.state.editionRecord.input_appTitle = "Halvorin";
    rig.openSettings();
    rig.tapSquare("黑底模式");
    EXPECT_EQ(rig.keyFile(keys::kDarkMode), "0.95");
    EXPECT_TRUE(rig.showsText("黑底模式"));
    // This row stands on the second tab. Were the redraw to fall back to the untabbed list, it
    // would appear here.
    EXPECT_FALSE(rig.showsText("隨機順序出題"));
    EXPECT_TRUE(rig.tickShown("黑底模式"));
}

TEST(SettingEditions, TheSearchRowTicksItsOwnKey) {
    for (std::optional<bool> isRandomAnswer : {std::optional<bool>(false), std::optional<bool>()}) {
        SettingRig rig;
        rig.launch();
        rig.state.editionRecord.isRandomAnswer = isRandomAnswer;
        rig.openSettings();
        // false removes the option-order row, while no value keeps it. The search row is there in
        // both cases.
        EXPECT_EQ(rig.driver.findText("隨機選項順序").empty(), isRandomAnswer.has_value());
        EXPECT_FALSE(rig.tickShown("查詢問題時開啟新視窗"));
        rig.tapSquare("查詢問題時開啟新視窗");
        EXPECT_EQ(rig.keyFile(keys::kQueryBrowser), "1");
        EXPECT_TRUE(rig.tickShown("查詢問題時開啟新視窗"));
        rig.tapSquare("查詢問題時開啟新視窗");
        EXPECT_EQ(rig.keyFile(keys::kQueryBrowser), "0");
    }
}

TEST(SettingEditions, WithoutAYearUnitThereIsNoYearRow) {
    SettingRig rig;
    rig.launch();
    rig.state.editionRecord.input_selectYearText = std::nullopt;
    rig.openSettings();
    EXPECT_TRUE(rig.driver.findText("只顯示 5 年內的題目").empty());
    // The edition's twelve rows less the year row.
    EXPECT_EQ(drawnRows(rig, kEveryRow).size(), 11u);
}

} // namespace
