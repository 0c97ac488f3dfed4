#pragma once

#include "app/records/QuestionRecord.h"

#include <functional>
#include <optional>
#include <string_view>

namespace app {

// A bank text and whether simdjson's 64 bytes of padding follow its end, so it is read in place.
struct BankText {
    std::string_view text;
    bool padded = false;
};

// Finds a bank text by file name; nothing when there is none.
using BankTextSource = std::function<std::optional<BankText>(std::string_view name)>;

// The bank texts compiled into the program.
BankTextSource embeddedBankTexts();

// Fresh records of a JSON array of question records; nothing when the text is no such array.
// Elements that are not objects are skipped, and with onlyType the records of other kinds.
std::optional<QuestionList> decodeBankText(const BankText& text, std::optional<int> onlyType = std::nullopt);

} // namespace app
