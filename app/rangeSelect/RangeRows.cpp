/*
 * Selects one bank's rows and derives the title and wheel labels from them. Row order matters,
 * since first and last rows are treated as newest and oldest.
 */
#include "app/rangeSelect/RangeRows.h"

namespace app {

namespace {

constexpr std::string_view kTitle = "範圍選擇";

} // namespace

PaperList rangeRows(const PaperList& ccc, std::string_view bank) {
    PaperList rows;
    for (const PaperEntry& row : ccc) {
        if (row.C && *row.C == bank) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::string rangeTitle(const PaperList& rows) {
    std::string title(kTitle);
    if (!rows.empty()) {
        // Joins the last row's A with the first row's C.
        title += rows.back().A.value_or("") + rows.front().C.value_or("");
    }
    return title;
}

PaperList withoutNeighbourRepeats(PaperList rows) {
    // Runs backwards so erasing can't skip a row. The last of each run survives; lists of zero or
    // one row are left alone.
    for (std::size_t i = rows.size(); i-- > 1;) {
        if (rows[i - 1].A == rows[i].A) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    return rows;
}

std::vector<std::string> wheelEntries(const PaperList& rows) {
    std::vector<std::string> entries;
    for (const PaperEntry& row : rows) {
        entries.push_back(row.A.value_or("") + "年");
    }
    if (!entries.empty()) {
        // A single entry gets both suffixes.
        entries.front() += " (最新)";
        entries.back() += " (最舊)";
    }
    return entries;
}

} // namespace app
