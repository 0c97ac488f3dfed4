/*
 * Decides what the paper list restores from earlier use: the remembered row, the scroll position,
 * the continue button, the history and the desktop resume. The functions take parsed JSON and
 * return values, leaving file access to the caller. Stored JSON is treated as unreliable, so a
 * wrong type leads to a default or an empty result.
 */
#include "app/level1/PaperChoices.h"

#include "app/lib/quizlist/startQuiz.h"

#include <cmath>

namespace app {

namespace {

// Accepts 3 and 3.0 but not 3.5, "3" or infinity. The limit of 1e9 keeps the cast within the range
// of a 32-bit int.
std::optional<int> wholeNumber(const engine::Json& value) {
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::floor(number) || std::abs(number) > 1e9)
        return std::nullopt;
    return static_cast<int>(number);
}

// A name the record holds that differs from the current one.
bool namesOther(const engine::Json& record, const char* field, const std::string& current) {
    auto found = record.find(field);
    // A field of another type than string counts as a different name, while an absent field does
    // not.
    return found != record.end() && !(found->is_string() && found->get<std::string>() == current);
}

} // namespace

// The two names are joined without a separator, unlike in historyKey. The stored table is indexed
// by this exact form, so changing it would lose the rows already remembered.
std::string rememberedRowKey(const AppState& state) {
    return state.select0 + state.select1;
}

int rememberedRow(const std::optional<engine::Json>& select2Table, const std::string& key) {
    if (!select2Table || !select2Table->is_object())
        return 0;
    auto found = select2Table->find(key);
    if (found == select2Table->end())
        return 0;
    return wholeNumber(*found).value_or(0);
}

engine::Json withRememberedRow(const std::optional<engine::Json>& select2Table, const std::string& key,
                               int row) {
    // Works on a copy, and starts an empty object when the stored value is not one.
    engine::Json table = select2Table && select2Table->is_object() ? *select2Table : engine::Json::object();
    table[key] = row;
    return table;
}

std::optional<int> scrollTopRow(int remembered, int numRows) {
    // For remembered = 3 the row is number 4, so row 2 goes to the top and row 4 shows third. For
    // remembered = 2 the row is already third, and nothing is returned.
    if (remembered - 1 > 1 && remembered + 1 <= numRows)
        return remembered - 1;
    return std::nullopt;
}

bool showsContinueButton(const std::optional<engine::Json>& continueQuiz, const AppState& state) {
    if (!continueQuiz || state.select0 == kCustomSubject)
        return false;
    // Anything but a resume record restores nothing.
    if (!continueQuiz->is_object())
        return false;
    return !namesOther(*continueQuiz, "select1", state.select1) &&
           !namesOther(*continueQuiz, "select0", state.select0);
}

std::string historyKey(const AppState& state) {
    return state.select0 + "_" + state.select1;
}

bool hasHistory(const std::optional<engine::Json>& statistics, const AppState& state) {
    if (!statistics || !statistics->is_object())
        return false;
    auto found = statistics->find(historyKey(state));
    return found != statistics->end() && found->is_array() && !found->empty();
}

// `requested` is set as soon as the field exists, even if its value is unusable, so a caller can
// tell a refused resume from none asked for.
DesktopResumeCheck desktopResume(const std::optional<engine::Json>& LLLLL, int remembered, int listedPapers) {
    DesktopResumeCheck check;
    if (!LLLLL || !LLLLL->is_object() || !LLLLL->contains("select2"))
        return check;
    check.requested = true;
    auto saved = wholeNumber((*LLLLL)["select2"]);
    // Row 0 is the all-papers row, hence the inclusive upper bound: with 5 papers, 0 to 5 are
    // accepted. The row started is `remembered`; the record's number is only carried along.
    if (saved && remembered >= 0 && remembered <= listedPapers)
        check.resume = DesktopResume{remembered, *saved};
    return check;
}

} // namespace app
