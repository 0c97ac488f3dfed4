#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

#include <string_view>
#include <unordered_map>

namespace app {

// The entries of a table keyed by question id, found by hash: the lists walked against a table
// are often far longer than the table. Null entries count as none. Keeps pointers into the table.
class EntriesById {
  public:
    explicit EntriesById(const engine::Json& table);

    const engine::Json* find(const QuestionRecord::Text& id) const;
    bool empty() const { return entries_.empty(); }

  private:
    std::unordered_map<std::string_view, const engine::Json*> entries_;
};

} // namespace app
