#pragma once

#include "app/config/EditionRecord.h"
#include "app/setting/SettingOptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rows of the settings list: their labels, what each row is, and the list composed for an
// edition.
namespace app::setting {

inline constexpr std::string_view kThemeColourRow = "主題顏色";
inline constexpr std::string_view kStarIconRow = "星星圖示";
inline constexpr std::string_view kAchievementsRow = "成就獎勵";
inline constexpr std::string_view kDarkModeRow = "黑底模式";
inline constexpr std::string_view kQuestionOrderRow = "隨機順序出題";
inline constexpr std::string_view kYearRow = "只顯示 5 年內的題目";
inline constexpr std::string_view kHeartWrongAnswersRow = "自動將答錯的題目加到愛心";
inline constexpr std::string_view kAutoNextRow = "答題後自動跳到下一題";
inline constexpr std::string_view kAutoNextWhenRightRow = "答對時自動跳到下一題";
inline constexpr std::string_view kOptionOrderRow = "隨機選項順序";
inline constexpr std::string_view kBrowseModeRow = "直接顯示正確答案";
inline constexpr std::string_view kQuizCountRow = "隨機試題的題數";
inline constexpr std::string_view kMoreToolsRow = "更多工具";
// Rows that only other editions show.
inline constexpr std::string_view kQueryBrowserRow = "查詢問題時開啟新視窗";
inline constexpr std::string_view kLawsRow = "法規查詢";

// The scenes the settings lead to.
inline constexpr std::string_view kChooserScene = "UI_setting1";
inline constexpr std::string_view kAchievementScene = "achievement";
inline constexpr std::string_view kMoreToolsScene = "moreApp";
inline constexpr std::string_view kFeedbackScene = "forms";
inline constexpr std::string_view kLawsScene = "data.laws0";

// What a row is. The rows that lead to another scene differ by the picture at their right end.
// The year row and the auto-next row are known by a part of their label, which changes with
// the stored number of years and the auto-next mode.
enum class RowKind { colourDisc, starIcon, prize, arrow, tick, yearRange, autoNext, quizCount };

struct SettingRow {
    RowKind kind = RowKind::tick;
    TickOption tick;        // the option of a tick row (the year and auto-next rows included)
    std::string_view opens; // the scene its square control goes to, for a row that leads on
    int settingSelect = 0;  // what the chooser shows (`UI_settingSelect`): 1 colour, 2 star icon
};

// The row a label names; nothing for a label no row has.
std::optional<SettingRow> settingRowOf(std::string_view label);

// The year row's label for a number of years and the edition's unit: "只顯示 5 年內的題目".
std::string yearRowLabel(std::string_view years, std::string_view unit);
// The auto-next row's label for a mode: "答對時..." for mode 2, "答題後..." otherwise.
std::string_view autoNextRowLabel(int mode);

// The settings' tabs, shown only in the edition "Halvorin": their labels, and the tab chosen
// (`settingSwitchNum`), 1 to 3; "0" and anything else count as the first.
inline constexpr std::string_view kTabLabels[] = {"外 觀", "功 能", "更 多"};
bool hasTabs(const EditionRecord& edition);
int chosenTab(const engine::KeyStore& keys);
void chooseTab(const engine::KeyStore& keys, int tab);

// The row labels of the settings list for an edition, in order; in an edition with tabs, the
// rows of the tab.
std::vector<std::string> composeRows(const EditionRecord& edition, int tab);

// What the edition "Halvorin" resets at every build of the settings: the law search's keys.
void resetLawSearch(const engine::KeyStore& keys, const EditionRecord& edition);

} // namespace app::setting
