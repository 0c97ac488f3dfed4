/*
 * Reads and writes whole table files so that callers deal only with JSON objects, whatever the
 * file or the argument holds.
 */
#include "app/lib/tableObject.h"

namespace app {

namespace {

// An empty array counts as an empty table, so it passes the test handed to writeTableFile.
bool isTableObject(const engine::Json& value) {
    return value.is_object() || (value.is_array() && value.empty());
}

} // namespace

engine::Json readTableObject(const engine::TableStore& tables, std::string_view name) {
    auto value = tables.readTableFile(name);
    if (value && value->is_object())
        return *value;
    return engine::Json::object();
}

bool writeTableObject(const engine::TableStore& tables, const engine::Json& table, std::string_view name) {
    return tables.writeTableFile(table.is_object() ? table : engine::Json::object(), name, isTableObject);
}

} // namespace app
