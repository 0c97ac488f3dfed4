/*
 * Loads and saves a converter's bank as a JSON array in a table file.
 */
#include "app/lib/ConverterFiles.h"

namespace app {

std::optional<QuestionList> readConvertedBank(const ConverterFiles& files, const std::string& name) {
    auto json = files.tables.readTableFile(name + ".json");
    // A file holding anything but an array counts as no bank, just like a missing one.
    if (!json || !json->is_array())
        return std::nullopt;
    return questionListFromJson(*json);
}

bool saveConvertedBank(const ConverterFiles& files, const std::string& name, const QuestionList& records) {
    const auto isBank = [](const engine::Json& json) { return json.is_array(); };
    return files.tables.writeTableFile(toJson(records), name + ".json", isBank);
}

} // namespace app
