/*
 * Restores the desktop's resume record at start and keeps it only if its bank row still matches
 * the list built for the stored subject. A mismatch empties the record in memory alone; the file
 * is left as it was.
 */
#include "app/startup/ResumeRecord.h"

#include "app/StoredKeys.h"
#include "app/lib/BookList.h"

namespace app {

namespace {

bool pointsAtABank(const engine::Json& record, const BankList& bookList) {
    if (!record.is_object() || !record.contains("select11") || !record.contains("select1"))
        return false;
    const auto& index = record["select11"];
    const auto& name = record["select1"];
    if (!index.is_number_integer() || !name.is_string())
        return false;
    auto row = index.get<long long>();
    // Rows count from 1: with 5 banks, 0 and 6 are both refused here, before the subtraction below
    // could wrap round as an unsigned index.
    if (row < 1 || row > static_cast<long long>(bookList.size()))
        return false;
    return bookList[static_cast<std::size_t>(row - 1)].C == name.get<std::string>();
}

} // namespace

void loadResumeRecord(AppServices& context) {
    auto& record = context.state.LLLLL;
    record = context.tables.readTableFile(keys::kLLLLLFile);
    if (!record || (record->is_object() && record->empty()))
        return;
    auto bookList =
        bookListOf(context.state.editionRecord.input_level0ccc, context.keys.readKey(keys::kSelect0));
    if (!pointsAtABank(*record, bookList))
        record = engine::Json::object();
}

} // namespace app
