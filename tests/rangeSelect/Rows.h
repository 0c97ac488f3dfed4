#pragma once

#include "app/records/PaperEntry.h"

#include <string>
#include <vector>

namespace rangeSelect {

// A paper row as the paper list builds it for a year of a bank.
inline app::PaperEntry paperRow(const std::string& year, const std::string& bank = "學測國文",
                                const std::string& subject = "國文") {
    app::PaperEntry row;
    row.A = year + " 年考古題";
    row.B = subject;
    row.C = bank;
    row.P = "cn1_" + year;
    row.Title = year + "年 ";
    return row;
}

inline app::PaperList paperRows(const std::vector<std::string>& years, const std::string& bank = "學測國文") {
    app::PaperList rows;
    for (const std::string& year : years)
        rows.push_back(paperRow(year, bank));
    return rows;
}

} // namespace rangeSelect
