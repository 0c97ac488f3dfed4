/*
 * Looks up a compiled-in file by exact name with a linear scan; the first match wins.
 */
#include "data/EmbeddedFiles.h"

namespace data {

std::optional<std::string_view> embeddedFile(std::string_view name) {
    for (const EmbeddedFile& file : embeddedFiles())
        if (file.name == name)
            return file.text;
    return std::nullopt;
}

} // namespace data
