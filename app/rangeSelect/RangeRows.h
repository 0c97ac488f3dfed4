#pragma once

#include "app/records/PaperEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The paper rows of the bank, in order; the subject is not compared.
PaperList rangeRows(const PaperList& ccc, std::string_view bank);

// "範圍選擇" followed by the last row's text and the first row's bank; "範圍選擇" alone for no rows.
std::string rangeTitle(const PaperList& rows);

// The rows with each run of neighbours of the same text cut to its last row, so that it counts once.
PaperList withoutNeighbourRepeats(PaperList rows);

// The year wheel, newest first: each row's text followed by "年", the first also by " (最新)" and
// the last by " (最舊)" (a single row gets both).
std::vector<std::string> wheelEntries(const PaperList& rows);

} // namespace app
