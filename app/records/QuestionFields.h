#pragma once

#include "app/records/QuestionRecord.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app::questionFields {

// The named fields of a question record, shared by every reader and writer of its JSON.
struct Field {
    std::string_view name;
    std::uint32_t bit; // this field's bit in QuestionRecord::otherKind
    QuestionRecord::Text QuestionRecord::*text = nullptr;
    std::optional<int> QuestionRecord::*integer = nullptr; // set for Z and Type instead of text
};

std::span<const Field> all();
// The field of a JSON key, or nothing for a key the record keeps in `extra`.
const Field* find(std::string_view name);

// The text a JSON number is kept as, exact: integers in full, others in their shortest form.
std::string textOfInteger(long long value);
std::string textOfUnsigned(unsigned long long value);
std::string textOfDouble(double value);
// The JSON number a whole text spells, or nothing.
std::optional<engine::Json> numberOfText(std::string_view text);
// The int a whole text spells, or nothing.
std::optional<int> integerOfText(std::string_view text);

} // namespace app::questionFields
