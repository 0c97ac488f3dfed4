#include "app/lib/tableObject.h"

#include <string>

namespace app {

namespace {

bool isTableObject(const engine::Json& value) {
    return value.is_object() || (value.is_array() && value.empty());
}

// A file is damaged when it exists and holds neither a table object nor the null of a cleared
// table; such a file still holds whatever the user had.
bool isDamaged(const engine::DocumentsFolder& documents, std::string_view name) {
    auto text = documents.read(name);
    if (!text)
        return false;
    auto value = engine::Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    return value.is_discarded() || !(value.is_null() || isTableObject(value));
}

} // namespace

engine::Json readTableObject(const engine::TableStore& tables, std::string_view name) {
    auto value = tables.readTableFile(name);
    if (value && value->is_object())
        return *value;
    return engine::Json::object();
}

bool writeTableObject(const engine::DocumentsFolder& documents, const engine::TableStore& tables,
                      const engine::Json& table, std::string_view name) {
    if (isDamaged(documents, name) && !documents.rename(name, std::string(name) + ".bad"))
        return false;
    return tables.writeTableFile(table.is_object() ? table : engine::Json::object(), name);
}

} // namespace app
