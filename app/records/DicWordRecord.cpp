/*
 * Turns the text of a word file into records. decodeWordFile() parses the text and hands each
 * array element to DicWordRecord::fromJson(), which reads the fields through two tolerant helpers,
 * so a missing or mistyped field never rejects a record.
 */
#include "app/records/DicWordRecord.h"

#include "engine/KeyStore.h"

namespace app {

namespace {

std::string textField(const engine::Json& json, const char* name) {
    auto found = json.find(name);
    // A missing key and a value of another type both give the empty string, so callers cannot tell
    // them apart.
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A number, or a text that reads as one.
std::optional<double> numberField(const engine::Json& json, const char* name) {
    auto found = json.find(name);
    if (found == json.end())
        return std::nullopt;
    if (found->is_number())
        return found->get<double>();
    // Text that does not read as a number leaves the field unset rather than failing the record.
    if (found->is_string())
        return engine::KeyStore::numberFromKeyText(found->get_ref<const std::string&>());
    return std::nullopt;
}

} // namespace

std::optional<DicWordRecord> DicWordRecord::fromJson(const engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    DicWordRecord record;
    record.vocabulary_name = textField(json, "vocabulary_name");
    record.speech_name = textField(json, "speech_name");
    record.phonetic = textField(json, "phonetic");
    record.word_translation = textField(json, "word_translation");
    record.unit_number = numberField(json, "unit_number");
    record.unit_word_index = numberField(json, "unit_word_index");
    return record;
}

std::optional<DicWordList> decodeWordFile(std::string_view text) {
    std::optional<engine::Json> json = engine::TableStore::decode(text);
    if (!json || !json->is_array())
        return std::nullopt;
    DicWordList records;
    // Reserves for every element, an upper bound since some may be skipped.
    records.reserve(json->size());
    for (const engine::Json& element : *json) {
        if (auto record = DicWordRecord::fromJson(element))
            records.push_back(std::move(*record));
    }
    return records;
}

} // namespace app
