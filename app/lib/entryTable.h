#pragma once

#include "engine/TableStore.h"

#include <optional>
#include <string_view>
#include <vector>

namespace app {

// A table file holding a JSON array of entries: the objects that `fromJson` takes, in order; a
// missing or damaged file reads as an empty list.
template <class Entry, class FromJson>
std::vector<Entry> readEntryTable(const engine::TableStore& tables, std::string_view name,
                                  FromJson fromJson) {
    std::vector<Entry> list;
    const auto json = tables.readTableFile(name);
    if (!json || !json->is_array())
        return list;
    for (const auto& element : *json)
        if (std::optional<Entry> entry = fromJson(element))
            list.push_back(std::move(*entry));
    return list;
}

// Writes the entries whole, as a JSON array; false when nothing was written.
template <class Entry, class ToJson>
bool writeEntryTable(const engine::TableStore& tables, std::string_view name, const std::vector<Entry>& list,
                     ToJson toJson) {
    engine::Json json = engine::Json::array();
    for (const Entry& entry : list)
        json.push_back(toJson(entry));
    return tables.writeTableFile(json, name, [](const engine::Json& value) { return value.is_array(); });
}

} // namespace app
