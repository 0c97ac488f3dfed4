#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace data {

// One file compiled into the program. The text is followed by a NUL and 64 zero bytes,
// so it can be handed to simdjson without a copy.
struct EmbeddedFile {
    std::string_view name;
    std::string_view text;
};

std::span<const EmbeddedFile> embeddedFiles();

// The embedded file of this name, or nothing.
std::optional<std::string_view> embeddedFile(std::string_view name);

} // namespace data
