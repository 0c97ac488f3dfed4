#include "engine/TableStore.h"

#include <string>

namespace engine {

std::optional<Json> TableStore::decode(std::string_view text) {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() || value.is_null())
        return std::nullopt;
    return value;
}

std::string TableStore::encode(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> TableStore::readTableFile(std::string_view name) const {
    auto text = documents_.read(name);
    if (!text)
        return std::nullopt;
    return decode(*text);
}

bool TableStore::writeTableFile(const Json& value, std::string_view name) const {
    if (!DocumentsFolder::isSafeName(name))
        return false;
    if (auto old = documents_.read(name); old && !Json::accept(*old))
        documents_.rename(name, std::string(name) + ".bad");
    return documents_.write(name, encode(value));
}

} // namespace engine
