/*
 * Decides which settings rows an edition shows and what each row does. The label is the only link
 * between the two halves: composeRows returns plain strings, and settingRowOf finds a row's
 * behaviour again from its text. Labels that vary are recognised by a fixed part, so the functions
 * composing them and the marks must agree.
 */
#include "app/setting/SettingRows.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace app::setting {

namespace {

// Used both to build the year label and to recognise it, so a change here reaches both sides.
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

// The size is written out, so adding a row means raising it. Year and auto-next rows are missing
// here because their labels vary, and the question count because it has neither a scene nor a
// tick.
const std::array<std::pair<std::string_view, SettingRow>, 11> kRowsByLabel{{
    {kThemeColourRow, leadsTo(RowKind::colourDisc, kChooserScene, 1)},
    {kStarIconRow, leadsTo(RowKind::starIcon, kChooserScene, 2)},
    {kAchievementsRow, leadsTo(RowKind::prize, kAchievementScene)},
    {kMoreToolsRow, leadsTo(RowKind::arrow, kMoreToolsScene)},
    {kLawsRow, leadsTo(RowKind::arrow, kLawsScene)},
    {kDarkModeRow, ticks(RowKind::tick, kDarkMode)},
    {kQuestionOrderRow, ticks(RowKind::tick, kQuestionOrder)},
    {kHeartWrongAnswersRow, ticks(RowKind::tick, kHeartWrongAnswers)},
    {kOptionOrderRow, ticks(RowKind::tick, kOptionOrder)},
    {kBrowseModeRow, ticks(RowKind::tick, kBrowseMode)},
    {kQueryBrowserRow, ticks(RowKind::tick, kQueryBrowser)},
}};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The tab a row stands on: the appearance rows on the first, the quiz rows on the second, every
// other row on the third.
int tabOf(std::string_view label) {
    // Compares with the plain labels, so it has to run before the year row gets its final text.
    for (auto row : {kThemeColourRow, kStarIconRow, kAchievementsRow, kDarkModeRow}) {
        if (label == row)
            return 1;
    }
    for (auto row : {kQuestionOrderRow, kYearRow, kHeartWrongAnswersRow, kAutoNextRow, kOptionOrderRow,
                     kQuizCountRow, kBrowseModeRow}) {
        if (label == row)
            return 2;
    }
    return 3;
}

} // namespace

// Whole labels are tried before the partial marks, so an exact match wins. A label that fits
// nothing gives no row.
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

// The years "5" with the unit "年" give "只顯示 5 年內的題目".
std::string yearRowLabel(std::string_view years, std::string_view unit) {
    return "只顯示 " + std::string(years) + " " + std::string(unit) + std::string(kYearRowMark);
}

// Every mode other than kAutoNextWhenRight, 0 included, gets the plain label.
std::string_view autoNextRowLabel(int mode) {
    return mode == kAutoNextWhenRight ? kAutoNextWhenRightRow : kAutoNextRow;
}

bool hasTabs(const EditionRecord& edition) {
    return isEdition(edition, Edition::Halvorin);
}

int chosenTab(const engine::KeyStore& keys) {
    // An unset key, a fraction such as 1.5 or a number beyond the last tab matches no n, and the
    // first tab is taken.
    const auto tab = keys.readNumber(keys::kSettingSwitchNum);
    for (int n = 1; n <= static_cast<int>(std::size(kTabLabels)); ++n) {
        if (tab == n)
            return n;
    }
    return 1;
}

// Stores the number unchecked; chosenTab does the range check when reading.
void chooseTab(const engine::KeyStore& keys, int tab) {
    keys.writeKey(keys::kSettingSwitchNum, tab);
}

// Starts from the full list and edits it step by step, each step relying on the ones before. With
// isRandomAnswer true and no edition rule applying, the 11 labels become 12, with browse mode
// tenth, between option order and question count. The year row then stays only if the edition has
// a text for it.
std::vector<std::string> composeRows(const EditionRecord& edition, int tab) {
    std::vector<std::string> rows;
    for (auto label :
         {kThemeColourRow, kStarIconRow, kAchievementsRow, kDarkModeRow, kQuestionOrderRow, kYearRow,
          kHeartWrongAnswersRow, kAutoNextRow, kOptionOrderRow, kQuizCountRow, kMoreToolsRow})
        rows.emplace_back(label);
    const auto remove = [&rows](std::string_view label) { std::erase(rows, label); };

    if (isEdition(edition, Edition::Halvorin))
        rows.emplace_back(kLawsRow);
    // The row is dropped only while it is still the last one, so this check must come before other
    // rows are placed behind it.
    if ((isEdition(edition, Edition::Dremmiton) || isEdition(edition, Edition::Estravel)) &&
        rows.back() == kMoreToolsRow)
        rows.pop_back();
    // Three cases: false puts the query browser in place of the option order, no value shows both,
    // and true leaves the option order alone.
    if (edition.isRandomAnswer == false) {
        std::replace(rows.begin(), rows.end(), std::string(kOptionOrderRow), std::string(kQueryBrowserRow));
    } else if (!edition.isRandomAnswer) {
        // base() of a reverse iterator points one past the row found, so stepping back gives the
        // row itself and the new one lands just before it.
        auto last = std::find(rows.rbegin(), rows.rend(), kOptionOrderRow);
        if (last != rows.rend())
            rows.insert(std::prev(last.base()), std::string(kQueryBrowserRow));
    }
    // Has to follow the step that may add the query browser row, or that row would come back.
    if (isEdition(edition, Edition::Fandoral)) {
        remove(kQuizCountRow);
        remove(kQueryBrowserRow);
    }
    if (isEdition(edition, Edition::Imbrecott))
        remove(kQueryBrowserRow);
    // Browse mode always stands third from the end.
    rows.insert(rows.end() - std::min<std::ptrdiff_t>(2, std::ssize(rows)), std::string(kBrowseModeRow));

    // Filtering waits until browse mode is placed, because its position is counted from the end of
    // the whole list, not of one tab.
    if (hasTabs(edition))
        std::erase_if(rows, [tab](const std::string& label) { return tabOf(label) != tab; });

    // Relabelled last, since the tab filter knows only the plain label. On a tab without the year
    // row nothing is found and nothing changes.
    auto year = std::find(rows.begin(), rows.end(), kYearRow);
    if (year != rows.end()) {
        if (edition.input_selectYearText)
            *year = yearRowLabel("5", *edition.input_selectYearText);
        else
            rows.erase(year);
    }
    return rows;
}

// Puts both stored law search values back to "0"; for other editions the keys are left untouched.
void resetLawSearch(const engine::KeyStore& keys, const EditionRecord& edition) {
    if (!isEdition(edition, Edition::Halvorin))
        return;
    keys.writeKey(keys::kLaws0Text, "0");
    keys.writeKey(keys::kLaws0Y, "0");
}

} // namespace app::setting
