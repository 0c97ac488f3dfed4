#pragma once

#include "app/AppState.h"
#include "engine/TableStore.h"

#include <optional>
#include <string>

namespace app {

// select2.json keeps, per subject and bank, the row last chosen (row index − 1).
std::string rememberedRowKey(const AppState& state);
// 0 (the all-papers row) when the table, the key or a whole number there is missing.
int rememberedRow(const std::optional<engine::Json>& select2Table, const std::string& key);
// The table with this bank's row set and the other banks' rows kept.
engine::Json withRememberedRow(const std::optional<engine::Json>& select2Table, const std::string& key,
                               int row);

// The row to scroll to the top so that the remembered row (index − 1) shows third; nothing
// when it is among the first three rows or past the list.
std::optional<int> scrollTopRow(int remembered, int numRows);

// Whether the saved quiz belongs to this subject and bank (a name the record lacks is not
// compared); never for the custom banks.
bool showsContinueButton(const std::optional<engine::Json>& continueQuiz, const AppState& state);

// The score-history key of this subject and bank, and whether it holds a non-empty list.
std::string historyKey(const AppState& state);
bool hasHistory(const std::optional<engine::Json>& statistics, const AppState& state);

// The desktop start-up resume, from the resume record and the remembered row (index − 1).
struct DesktopResume {
    int row = 0;       // the row to start, 0 the all-papers row
    int select222 = 0; // the record's row, kept for the next exit save
};
struct DesktopResumeCheck {
    bool requested = false;              // the record names a row
    std::optional<DesktopResume> resume; // only while that row is still listed
};
DesktopResumeCheck desktopResume(const std::optional<engine::Json>& LLLLL, int remembered, int listedPapers);

} // namespace app
