#include "app/lib/BookList.h"

namespace app {

BankList bookListOf(const BankList& banks, std::string_view subject) {
    BankList list;
    const BankEntry* before = nullptr;
    for (const auto& bank : banks) {
        bool repeat = before != nullptr && before->B == bank.B && before->C == bank.C;
        if (bank.B == subject && !repeat)
            list.push_back(bank);
        before = &bank;
    }
    return list;
}

} // namespace app
