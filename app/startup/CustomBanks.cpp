/*
 * Completes an edition's record with the user's own question banks and prunes the banks that have
 * no code.
 */
#include "app/startup/CustomBanks.h"

namespace app {

namespace {

constexpr std::string_view kCustomSubject = "自訂題庫";
constexpr std::string_view kCustomBankCode = "myQuiz";

} // namespace

// Call it once for a record, as each call appends the subject and both banks again.
void completeEditionRecord(EditionRecord& record) {
    record.input_titleText.emplace_back(kCustomSubject);
    for (const char* name : {"我下載的試題", "我製作的試題"}) {
        BankEntry bank;
        bank.B = std::string(kCustomSubject);
        bank.C = name;
        bank.P = std::string(kCustomBankCode);
        record.input_level0ccc.push_back(std::move(bank));
    }
    std::erase_if(record.input_level0ccc, [](const BankEntry& bank) { return !bank.P || bank.P->empty(); });
}

} // namespace app
