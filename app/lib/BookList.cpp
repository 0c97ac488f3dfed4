/*
 * Filters a bank list in one pass that also drops neighbouring repeats.
 */
#include "app/lib/BookList.h"

namespace app {

BankList banksWithoutRepeats(const BankList& banks, const std::function<bool(const BankEntry&)>& keep) {
    BankList list;
    const BankEntry* before = nullptr;
    for (const auto& bank : banks) {
        bool repeat = before != nullptr && before->B == bank.B && before->C == bank.C;
        if (!repeat && keep(bank))
            list.push_back(bank);
        // Moves on even when the bank was left out, so the third of three equal entries is
        // compared with the second.
        before = &bank;
    }
    return list;
}

BankList bookListOf(const BankList& banks, std::string_view subject) {
    return banksWithoutRepeats(banks, [subject](const BankEntry& bank) { return bank.B == subject; });
}

} // namespace app
