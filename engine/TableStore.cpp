#include "engine/TableStore.h"

#include <simdjson.h>
#include <string>

namespace engine {

namespace {

// The element's value; the caller has checked its type.
template <typename T> T scalar(simdjson::dom::element element) {
    T value{};
    return element.get(value) ? T{} : value;
}

// simdjson parses several times faster than nlohmann's own reader; the tree is then built in
// file order, and objects written by `encode` come sorted, so each key goes in at the end. A key
// given twice keeps its last value, as nlohmann's reader and JavaScript's do.
Json toJson(simdjson::dom::element element) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY: {
        simdjson::dom::array items;
        Json array = Json::array();
        if (element.get(items))
            return array;
        auto& values = array.get_ref<Json::array_t&>();
        values.reserve(items.size());
        for (simdjson::dom::element item : items)
            values.push_back(toJson(item));
        return array;
    }
    case Type::OBJECT: {
        simdjson::dom::object fields;
        Json object = Json::object();
        if (element.get(fields))
            return object;
        auto& members = object.get_ref<Json::object_t&>();
        for (simdjson::dom::key_value_pair field : fields)
            members.insert_or_assign(members.end(), std::string(field.key), toJson(field.value));
        return object;
    }
    case Type::INT64:
        return scalar<std::int64_t>(element);
    case Type::UINT64:
        return scalar<std::uint64_t>(element);
    case Type::DOUBLE:
        return scalar<double>(element);
    case Type::STRING:
        return std::string(scalar<std::string_view>(element));
    case Type::BOOL:
        return scalar<bool>(element);
    case Type::NULL_VALUE:
        break;
    }
    return nullptr;
}

// Whether a file's text still holds something a fresh table must not destroy: text that does not
// decode, or a value other than null that the caller's shape refuses.
bool isWorthKeeping(std::string_view text, const TableShape& expected) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(simdjson::padded_string(text)).get(root))
        return true;
    if (!expected || root.is_null())
        return false;
    return !expected(toJson(root));
}

// The first of "<name>.bad", "<name>.bad.2", ... that no kept copy holds yet, so a table damaged
// again never replaces what an earlier damage kept.
std::string keptAsideName(const DocumentsFolder& documents, std::string_view name) {
    std::string kept = std::string(name) + ".bad";
    for (int copy = 2; documents.exists(kept); ++copy)
        kept = std::string(name) + ".bad." + std::to_string(copy);
    return kept;
}

} // namespace

std::optional<Json> TableStore::decodeValue(std::string_view text) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(simdjson::padded_string(text)).get(root))
        return std::nullopt;
    return toJson(root);
}

std::optional<Json> TableStore::decode(std::string_view text) {
    auto value = decodeValue(text);
    if (!value || value->is_null())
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

bool TableStore::writeTableFile(const Json& value, std::string_view name, const TableShape& expected) const {
    if (!DocumentsFolder::isSafeName(name))
        return false;
    if (auto old = documents_.read(name);
        old && isWorthKeeping(*old, expected) && !documents_.rename(name, keptAsideName(documents_, name)))
        return false;
    return documents_.write(name, encode(value));
}

} // namespace engine
