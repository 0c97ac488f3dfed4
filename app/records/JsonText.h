#pragma once

#include "engine/TableStore.h"

#include <cstddef>
#include <optional>
#include <string>

namespace app {

// A text field of a small record read from JSON: a text as it is, a number as its digits,
// anything else as absent.
std::optional<std::string> jsonText(const engine::Json& object, const char* key);
// A whole number of a small record read from JSON: a number or a text spelling one.
std::optional<int> jsonInteger(const engine::Json& object, const char* key);

// Puts the field into the object when it is set.
void putJson(engine::Json& object, const char* key, const std::optional<std::string>& value);
void putJson(engine::Json& object, const char* key, const std::optional<int>& value);

// A JSON key of a small record and the member it is kept in, so that one table serves both ways.
template <class Record> struct JsonField {
    constexpr JsonField(const char* key, std::optional<std::string> Record::*text) : key(key), text(text) {}
    constexpr JsonField(const char* key, std::optional<int> Record::*integer) : key(key), integer(integer) {}

    const char* key;
    std::optional<std::string> Record::*text = nullptr;
    std::optional<int> Record::*integer = nullptr;
};

// The set fields of the record as a JSON object.
template <class Record, std::size_t N>
engine::Json recordToJson(const Record& record, const JsonField<Record> (&fields)[N]) {
    engine::Json json = engine::Json::object();
    for (const auto& field : fields) {
        if (field.text)
            putJson(json, field.key, record.*field.text);
        else
            putJson(json, field.key, record.*field.integer);
    }
    return json;
}

// The record read from a JSON object; nothing when the value is not one.
template <class Record, std::size_t N>
std::optional<Record> recordFromJson(const engine::Json& json, const JsonField<Record> (&fields)[N]) {
    if (!json.is_object())
        return std::nullopt;
    Record record;
    for (const auto& field : fields) {
        if (field.text)
            record.*field.text = jsonText(json, field.key);
        else
            record.*field.integer = jsonInteger(json, field.key);
    }
    return record;
}

} // namespace app
