#pragma once

#include "engine/Files.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Json = nlohmann::json;
// What a caller expects a table file to hold, e.g. an object keyed by question id.
using TableShape = std::function<bool(const Json&)>;

// JSON table files in the documents folder, read and written whole.
// nil is std::nullopt on reading and a JSON null on writing.
class TableStore {
  public:
    explicit TableStore(const DocumentsFolder& documents) : documents_(documents) {}

    // nil when the file is missing, does not decode, or holds the null that writing nil leaves.
    std::optional<Json> readTableFile(std::string_view name) const;
    // Replaces the whole file. What stands there is first kept aside as "<name>.bad" (or, when that
    // holds an earlier copy, "<name>.bad.2", "<name>.bad.3", ...) when it does not decode or, given
    // `expected`, holds a value other than null of another shape, so that a fresh table never
    // destroys what the user had; when it cannot be kept aside, nothing is written.
    bool writeTableFile(const Json& value, std::string_view name, const TableShape& expected = {}) const;

    // The value of a table file's text, the null of a cleared file included; nothing when the
    // text does not decode. Every reading of a table file goes through here, so all read a text
    // alike: a key given twice counts with its last value.
    static std::optional<Json> decodeValue(std::string_view text);
    // decodeValue, with the null of a cleared file read as nil too.
    static std::optional<Json> decode(std::string_view text);
    static std::string encode(const Json& value);

  private:
    const DocumentsFolder& documents_;
};

} // namespace engine
