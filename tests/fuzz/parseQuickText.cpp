// libFuzzer target: any text through the quick edit's parser.

#include "app/addQuestion/parseQuickText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto fields = app::parseQuickText(text);
    if (fields.has_value() != (size <= app::kQuickTextLimit))
        std::abort();
    if (fields) {
        app::QuestionRecord record;
        app::storeQuickFields(record, *fields);
        // The record's own dialog text is taken again while it fits the limit.
        const std::string again = app::quickText(record);
        if (app::parseQuickText(again).has_value() != (again.size() <= app::kQuickTextLimit))
            std::abort();
    }
    return 0;
}
