#include "app/setting/SettingRows.h"

#include <algorithm>
#include <array>
#include <utility>

namespace app::setting {

namespace {

constexpr std::string_view kYearRowMark = "內的題目";
constexpr std::string_view kAutoNextRowMark = "自動跳到下一題";

// Rows known by their whole label.
SettingRow leadsTo(RowKind kind, std::string_view scene, int settingSelect = 0) {
    SettingRow row;
    row.kind = kind;
    row.opens = scene;
    row.settingSelect = settingSelect;
    return row;
}

SettingRow ticks(RowKind kind, const TickOption& option) {
    SettingRow row;
    row.kind = kind;
    row.tick = option;
    return row;
}

const std::array<std::pair<std::string_view, SettingRow>, 9> kRowsByLabel{{
    {kThemeColourRow, leadsTo(RowKind::colourDisc, kChooserScene, 1)},
    {kStarIconRow, leadsTo(RowKind::starIcon, kChooserScene, 2)},
    {kAchievementsRow, leadsTo(RowKind::prize, kAchievementScene)},
    {kMoreToolsRow, leadsTo(RowKind::arrow, kMoreToolsScene)},
    {kDarkModeRow, ticks(RowKind::tick, kDarkMode)},
    {kQuestionOrderRow, ticks(RowKind::tick, kQuestionOrder)},
    {kHeartWrongAnswersRow, ticks(RowKind::tick, kHeartWrongAnswers)},
    {kOptionOrderRow, ticks(RowKind::tick, kOptionOrder)},
    {kBrowseModeRow, ticks(RowKind::tick, kBrowseMode)},
}};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

std::optional<SettingRow> settingRowOf(std::string_view label) {
    for (const auto& [name, row] : kRowsByLabel) {
        if (label == name)
            return row;
    }
    if (label == kQuizCountRow) {
        SettingRow row;
        row.kind = RowKind::quizCount;
        return row;
    }
    if (contains(label, kYearRowMark))
        return ticks(RowKind::yearRange, kYearRange);
    if (contains(label, kAutoNextRowMark))
        return ticks(RowKind::autoNext, kAutoNext);
    return std::nullopt;
}

std::string yearRowLabel(std::string_view years, std::string_view unit) {
    return "只顯示 " + std::string(years) + " " + std::string(unit) + std::string(kYearRowMark);
}

std::string_view autoNextRowLabel(int mode) {
    return mode == kAutoNextWhenRight ? kAutoNextWhenRightRow : kAutoNextRow;
}

std::vector<std::string> composeRows(const EditionRecord& edition) {
    std::vector<std::string> rows{
        std::string(kThemeColourRow),       std::string(kStarIconRow),      std::string(kAchievementsRow),
        std::string(kDarkModeRow),          std::string(kQuestionOrderRow), std::string(kYearRow),
        std::string(kHeartWrongAnswersRow), std::string(kAutoNextRow),      std::string(kOptionOrderRow),
        std::string(kQuizCountRow),         std::string(kMoreToolsRow),
    };
    // Browse mode always stands third from the end.
    rows.insert(rows.end() - std::min<std::ptrdiff_t>(2, std::ssize(rows)), std::string(kBrowseModeRow));

    auto year = std::find(rows.begin(), rows.end(), kYearRow);
    if (year != rows.end()) {
        if (edition.input_selectYearText)
            *year = yearRowLabel("5", *edition.input_selectYearText);
        else
            rows.erase(year);
    }
    return rows;
}

} // namespace app::setting
