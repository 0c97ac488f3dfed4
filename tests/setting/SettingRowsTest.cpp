/*
 * Tests the rules that turn an edition record and a tab number into the list of settings rows, and
 * the look-up that turns a row's label back into what the row does. The two are joined by the
 * label text alone, so one test composes rows for several editions and checks that the look-up
 * knows each of them. The last test covers how the stored tab number is read. No scene is drawn
 * here.
 */
#include "app/setting/SettingRows.h"

#include "RowLabels.h"
#include "app/StoredKeys.h"
#include "app/config/EditionRecord.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace keys = app::keys;
namespace setting = app::setting;

using Rows = std::vector<std::string>;

// The record starts as Veltrano's and only three fields are replaced, so differences between the
// composed lists come from the title, the answer-order flag and the year unit.
app::EditionRecord editionTitled(std::string title, std::optional<bool> isRandomAnswer = true,
                                 std::optional<std::string> unit = "年") {
    app::EditionRecord edition = app::editionRecordOf(app::Edition::Veltrano);
    edition.input_appTitle = std::move(title);
    edition.isRandomAnswer = isRandomAnswer;
    edition.input_selectYearText = std::move(unit);
    return edition;
}

TEST(SettingRows, EachEditionComposesItsRows) {
    struct Case {
        std::string title;
        // Three states matter. With false the option-order row is dropped, as in the second
        // Brantoly case. With no value it stays, and some editions, such as Estravel, also get the
        // search row.
        std::optional<bool> isRandomAnswer;
        // The unit is woven into the year row's label, so "學年" gives "只顯示 5 學年內的題目". Without a
        // unit the row is left out.
        std::optional<std::string> unit;
        // Halvorin spreads its rows over tabs 1 to 3. The other editions in the table are composed
        // with tab 1.
        int tab;
        Rows rows;
    };
    // Order counts as well as content: Fandoral swaps the auto-next and show-answer rows between
    // true and false.
    const std::vector<Case> cases = {
        {"Veltrano", true, "年", 1, kVeltranoRows},
        {"Brantoly",
         std::nullopt,
         "年",
         1,
         {"主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題", "只顯示 5 年內的題目",
          "自動將答錯的題目加到愛心", "答題後自動跳到下一題", "查詢問題時開啟新視窗", "隨機選項順序",
          "直接顯示正確答案", "隨機試題的題數", "更多工具"}},
        {"Brantoly",
         false,
         "年",
         1,
         {"主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題", "只顯示 5 年內的題目",
          "自動將答錯的題目加到愛心", "答題後自動跳到下一題", "查詢問題時開啟新視窗", "直接顯示正確答案",
          "隨機試題的題數", "更多工具"}},
        {"Dremmiton",
         true,
         "年",
         1,
         {"主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題", "只顯示 5 年內的題目",
          "自動將答錯的題目加到愛心", "答題後自動跳到下一題", "直接顯示正確答案", "隨機選項順序",
          "隨機試題的題數"}},
        {"Estravel",
         std::nullopt,
         "年",
         1,
         {"主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題", "只顯示 5 年內的題目",
          "自動將答錯的題目加到愛心", "答題後自動跳到下一題", "查詢問題時開啟新視窗", "直接顯示正確答案",
          "隨機選項順序", "隨機試題的題數"}},
        {"Fandoral",
         true,
         "年",
         1,
         {"主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題", "只顯示 5 年內的題目",
          "自動將答錯的題目加到愛心", "答題後自動跳到下一題", "直接顯示正確答案", "隨機選項順序",
          "更多工具"}},
        {"Fandoral",
         false,
         "年",
         1,
         {"主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題", "只顯示 5 年內的題目",
          "自動將答錯的題目加到愛心", "直接顯示正確答案", "答題後自動跳到下一題", "更多工具"}},
        {"Imbrecott", std::nullopt, "年", 1, kVeltranoRows},
        {"Halvorin", true, "年", 1, {"主題顏色", "星星圖示", "成就獎勵", "黑底模式"}},
        {"Halvorin",
         true,
         "年",
         2,
         {"隨機順序出題", "只顯示 5 年內的題目", "自動將答錯的題目加到愛心", "答題後自動跳到下一題",
          "隨機選項順序", "隨機試題的題數", "直接顯示正確答案"}},
        {"Halvorin", true, "年", 3, {"更多工具", "法規查詢"}},
        {"Halvorin", std::nullopt, "年", 3, {"查詢問題時開啟新視窗", "更多工具", "法規查詢"}},
        {"Halvorin",
         true,
         std::nullopt,
         2,
         {"隨機順序出題", "自動將答錯的題目加到愛心", "答題後自動跳到下一題", "隨機選項順序",
          "隨機試題的題數", "直接顯示正確答案"}},
        {"Veltrano",
         true,
         "學年",
         1,
         {"主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題", "只顯示 5 學年內的題目",
          "自動將答錯的題目加到愛心", "答題後自動跳到下一題", "隨機選項順序", "直接顯示正確答案",
          "隨機試題的題數", "更多工具"}},
        {"Veltrano",
         true,
         std::nullopt,
         1,
         {"主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題", "自動將答錯的題目加到愛心",
          "答題後自動跳到下一題", "隨機選項順序", "直接顯示正確答案", "隨機試題的題數", "更多工具"}},
    };
    for (const Case& c : cases) {
        const std::string name = c.title + " isRandomAnswer " +
                                 (c.isRandomAnswer ? (*c.isRandomAnswer ? "true" : "false") : "nil") +
                                 " unit " + c.unit.value_or("nil") + " tab " + std::to_string(c.tab);
        // Whole lists are compared, so a new row or a changed order in an edition has to be
        // entered in the table too.
        EXPECT_EQ(setting::composeRows(editionTitled(c.title, c.isRandomAnswer, c.unit), c.tab), c.rows)
            << name;
    }
}

TEST(SettingRows, EveryComposedRowIsOneTheSceneKnows) {
    // Four titles, three flag states and three tabs make 36 compositions. A label that was
    // reworded in the composer but not in the look-up would fail here.
    for (auto title : {"Veltrano", "Brantoly", "Halvorin", "Fandoral"}) {
        for (std::optional<bool> isRandomAnswer :
             {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
            for (int tab = 1; tab <= 3; ++tab) {
                for (const auto& row : setting::composeRows(editionTitled(title, isRandomAnswer), tab))
                    EXPECT_TRUE(setting::settingRowOf(row)) << title << " " << row;
            }
        }
    }
    EXPECT_EQ(setting::settingRowOf("查詢問題時開啟新視窗")->tick.key, keys::kQueryBrowser);
    EXPECT_EQ(setting::settingRowOf("法規查詢")->opens, "data.laws0");
    // The year row is recognised whatever its number and unit, since both change with the stored
    // years and the edition.
    EXPECT_EQ(setting::settingRowOf("只顯示 8 學年內的題目")->kind, setting::RowKind::yearRange);
    // This is the wording shown in the second auto-next mode. It must lead to the same kind as the
    // first wording, or the row would stop working once switched.
    EXPECT_EQ(setting::settingRowOf("答對時自動跳到下一題")->kind, setting::RowKind::autoNext);
}

TEST(SettingRows, TheChosenTabReadsAsOneToThreeElseTheFirst) {
    struct Case {
        std::optional<std::string> stored;
        int tab;
    };
    // Anything but exactly 1, 2 or 3 gives the first tab: "2.5" isn't cut to 2, nor is "4" lowered
    // to 3.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, 1}, {"1", 1}, {"2", 2}, {"3", 3}, {"0", 1}, {"4", 1}, {"2.5", 1}, {"功能", 1}}) {
        TempFolder folder;
        engine::DocumentsFolder documents{folder.path()};
        engine::KeyStore store{documents};
        // Without a value the key is left unwritten, which covers the very first visit.
        if (c.stored)
            store.writeKey(keys::kSettingSwitchNum, *c.stored);
        EXPECT_EQ(setting::chosenTab(store), c.tab) << c.stored.value_or("never set");
    }
}

} // namespace
