/*
 * Moves single fields between JSON objects and optional members for recordFromJson and
 * recordToJson. A missing key and an unusable value both read as nothing, so one bad field does
 * not reject its record. The kind a value came in is not remembered: a number read as text is
 * written back as text.
 */
#include "app/records/JsonText.h"

#include "app/records/QuestionFields.h"
#include "engine/KeyStore.h"

#include <cmath>

namespace app {

std::optional<std::string> jsonText(const engine::Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    switch (found->type()) {
    case engine::Json::value_t::string:
        return found->get<std::string>();
    case engine::Json::value_t::number_integer:
        return std::string(questionFields::textOfInteger(found->get<long long>()));
    case engine::Json::value_t::number_unsigned:
        return std::string(questionFields::textOfUnsigned(found->get<unsigned long long>()));
    case engine::Json::value_t::number_float:
        return engine::KeyStore::textFromNumber(found->get<double>());
    default:
        return std::nullopt;
    }
}

std::optional<int> jsonInteger(const engine::Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    if (found->is_number()) {
        double value = found->get<double>();
        // 3.0 gives 3 and 3.5 gives nothing. The bound lies inside the range of a 32-bit int, so
        // the cast cannot overflow; NaN and infinity fail the test too.
        if (value == std::floor(value) && std::fabs(value) < 2e9)
            return static_cast<int>(value);
        return std::nullopt;
    }
    if (found->is_string())
        return questionFields::integerOfText(found->get_ref<const std::string&>());
    return std::nullopt;
}

void putJson(engine::Json& object, const char* key, const std::optional<std::string>& value) {
    if (value)
        object[key] = *value;
}

void putJson(engine::Json& object, const char* key, const std::optional<int>& value) {
    if (value)
        object[key] = *value;
}

} // namespace app
