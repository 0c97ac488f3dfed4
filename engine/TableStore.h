#pragma once

#include "engine/Files.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

// JSON table files in the documents folder, read and written whole.
// nil is std::nullopt on reading and a JSON null on writing.
class TableStore {
  public:
    explicit TableStore(const DocumentsFolder& documents) : documents_(documents) {}

    // nil when the file is missing, does not decode, or holds the null that writing nil leaves.
    std::optional<Json> readTableFile(std::string_view name) const;
    // Replaces the whole file. A file that exists but does not decode is first kept aside as
    // "<name>.bad", so that a fresh table never destroys what the user had.
    bool writeTableFile(const Json& value, std::string_view name) const;

    static std::optional<Json> decode(std::string_view text);
    static std::string encode(const Json& value);

  private:
    const DocumentsFolder& documents_;
};

} // namespace engine
