#pragma once

#include "app/records/QuestionRecord.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// A bank text and whether simdjson's 64 bytes of padding follow its end, so it is read in place.
// A lasting text stays in memory, unchanged, for the whole run (the compiled-in ones do), so
// what is decoded from it may be kept for the run.
struct BankText {
    std::string_view text;
    bool padded = false;
    bool lasting = false;
};

// Finds a bank text by file name; nothing when there is none.
using BankTextSource = std::function<std::optional<BankText>(std::string_view name)>;

// The bank texts compiled into the program.
BankTextSource embeddedBankTexts();

// A bank's records as its subject's loader made them from lasting texts, kept for the run so that
// the next visit decodes nothing. Kept records are never changed: whoever changes one changes a
// copy.
struct DecodedBank {
    std::vector<std::pair<std::string, std::string_view>> texts; // each text read, by name, as it was
    QuestionList records;
};
// By subject and bank.
using DecodedBanks = std::map<std::string, DecodedBank, std::less<>>;

// Sees each record as soon as it is read, while it is at hand, and says whether the bank keeps
// it; it may change the record. An empty filter keeps every record.
using RecordFilter = std::function<bool(QuestionRecord& record)>;
// Keeps the records of one type.
RecordFilter recordsOfType(int type);

// Fresh records of a JSON array of question records; nothing when the text is no such array.
// Elements that are not objects are skipped, and the records the filter does not keep. The texts
// of a lasting text are kept as views into it where they need no unescaping; the records share
// one allocation, which lives while any of them does.
std::optional<QuestionList> decodeBankText(const BankText& text, const RecordFilter& keep = {});

} // namespace app
