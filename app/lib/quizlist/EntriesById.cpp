/*
 * Builds a hash look-up over a table once, then answers each search from it; the keys are views of
 * the table's own ids, so the table must outlive it unchanged.
 */
#include "app/lib/quizlist/EntriesById.h"

namespace app {

EntriesById::EntriesById(const engine::Json& table) {
    if (!table.is_object())
        return;
    entries_.reserve(table.size());
    for (const auto& [id, entry] : table.items())
        if (!entry.is_null())
            entries_.emplace(id, &entry);
}

const engine::Json* EntriesById::find(const QuestionRecord::Text& id) const {
    if (!id || entries_.empty())
        return nullptr;
    auto found = entries_.find(*id);
    return found == entries_.end() ? nullptr : found->second;
}

} // namespace app
