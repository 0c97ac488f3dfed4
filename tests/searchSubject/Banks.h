#pragma once

#include "app/records/BankEntry.h"

#include <optional>
#include <string>

namespace searchSubject {

inline app::BankEntry bank(std::string subject, std::string name, std::optional<std::string> number,
                           std::optional<std::string> code = std::nullopt) {
    app::BankEntry entry;
    entry.B = std::move(subject);
    entry.C = std::move(name);
    entry.number = std::move(number);
    entry.P = std::move(code);
    return entry;
}

// Banks of several subjects with numbers: a repeat, one without a number, the custom subject's,
// and names and numbers holding characters a pattern matcher would read as its own.
inline app::BankList searchFixture() {
    return {
        bank("英文", "詞彙題", "101a", "e1"),
        bank("英文", "詞彙題", "101a", "e1"),
        bank("英文", "閱讀測驗(一)", "2(3)b", "e4"),
        bank("國文", "單選題", "17", "c1"),
        bank("國文", "Tom's 題組", "170ab"),
        bank("數學(A)", "選擇題", std::nullopt, "math1"),
        bank("數學(A)", "50 分題", "50 1"),
        bank("自訂題庫", "我製作的試題", "1710"),
        bank("自然", "物理.*", "3.*"),
    };
}

} // namespace searchSubject
