/*
 * Reads and updates a JSON object that maps each subject to a bank name; reading and writing the
 * file is left to the caller.
 */
#include "app/level0/LastBank.h"

namespace app {

std::optional<std::string> lastBankOf(const std::optional<engine::Json>& table, std::string_view subject) {
    if (!table || !table->is_object())
        return std::nullopt;
    auto member = table->find(subject);
    // A member that is not a string counts as no choice, since get would throw on it.
    if (member == table->end() || !member->is_string())
        return std::nullopt;
    return member->get<std::string>();
}

engine::Json withLastBank(const std::optional<engine::Json>& table, std::string_view subject,
                          std::string_view bank) {
    // The change is made on a copy, so the caller can still compare with the old table.
    engine::Json updated = table && table->is_object() ? *table : engine::Json::object();
    updated[std::string(subject)] = std::string(bank);
    return updated;
}

} // namespace app
