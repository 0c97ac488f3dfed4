#pragma once

#include "app/AppState.h"
#include "app/lib/questionMarks.h"
#include "app/records/PaperEntry.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// The hearts, notes and stars of each listed paper, parallel to the listed papers.
struct PaperFigures {
    std::vector<int> heartCounts;
    std::vector<int> noteCounts;
    std::vector<int> starCounts;
    std::vector<int> starMaxima;
};

// The figures one row shows: a paper's own, or on the all-papers row the sums of all.
struct RowCounts {
    int hearts = 0;
    int notes = 0;
    int stars = 0;
    int starMaximum = 0;
};

// Hearts that count as such, notes of any entry and star counts, as the marks module reads them.
PaperFigures countFigures(const std::vector<QuestionList>& paperLists, const marks::QuestionMarks& stored);

// Row 1 is the all-papers row, row k + 1 listed paper k; nothing for a row past the list.
std::optional<RowCounts> rowCounts(const PaperFigures& figures, int row);

// floor(100 × stars / maximum), 0 when there is nothing to earn.
int starPercent(int stars, int maximum);

// The bank's star record: the totals, then each listed paper's stars and maximum by its key.
engine::Json starCountRecord(const PaperList& visiblePapers, const PaperFigures& figures);

// The name of the bank's star record: by bank code where banks carry one, else by bank index;
// nothing when the chosen bank has no code.
std::optional<std::string> starCountFileName(const AppState& state);

} // namespace app
