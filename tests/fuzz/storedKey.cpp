// The text of a stored key read as a number, and a name checked before it becomes a path.

#include "Property.h"
#include "engine/Files.h"
#include "engine/KeyStore.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // A number read from a key is written as a text that reads back as nearly the same number.
    if (auto number = engine::KeyStore::numberFromText(text); number && std::isfinite(*number)) {
        const auto written = engine::KeyStore::textFromNumber(*number);
        const auto again = engine::KeyStore::numberFromText(written);
        fuzz::mustHold(again.has_value(), "a written number does not read as one");
        fuzz::mustHold(std::fabs(*again - *number) <= 1e-13 * std::fabs(*number) + 1e-300,
                       "a written number reads back as another");
    }

    // A name taken as safe stays inside the folder.
    if (engine::DocumentsFolder::isSafeName(text)) {
        const std::filesystem::path root = "/documents";
        const auto path = (root / std::filesystem::path(std::string(text))).lexically_normal();
        const auto inside = path.lexically_relative(root);
        fuzz::mustHold(!inside.empty() && *inside.begin() != "..", "a safe name leaves the folder");
    }
    return 0;
}
