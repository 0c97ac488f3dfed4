#pragma once

#include "app/records/QuestionRecord.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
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

namespace detail {

using R = QuestionRecord;

inline constexpr std::array<Field, 30> kFields{{
    {"N", 1u << 0, &R::N},           {"QQ", 1u << 1, &R::QQ},         {"Q", 1u << 2, &R::Q},
    {"A", 1u << 3, &R::A},           {"B", 1u << 4, &R::B},           {"C", 1u << 5, &R::C},
    {"D", 1u << 6, &R::D},           {"E", 1u << 7, &R::E},           {"F", 1u << 8, &R::F},
    {"G", 1u << 9, &R::G},           {"H", 1u << 10, &R::H},          {"I", 1u << 11, &R::I},
    {"J", 1u << 12, &R::J},          {"K", 1u << 13, &R::K},          {"L", 1u << 14, &R::L},
    {"M", 1u << 15, &R::M},          {"O", 1u << 16, &R::O},          {"P", 1u << 17, &R::P},
    {"S", 1u << 18, &R::S},          {"R", 1u << 19, &R::R},          {"RR", 1u << 20, &R::RR},
    {"Link", 1u << 21, &R::Link},    {"SE", 1u << 22, &R::SE},        {"EN", 1u << 23, &R::EN},
    {"Y", 1u << 24, &R::Y},          {"From", 1u << 25, &R::From},    {"fileName", 1u << 26, &R::fileName},
    {"科目", 1u << 27, &R::subject}, {"Z", 1u << 28, nullptr, &R::Z}, {"Type", 1u << 29, nullptr, &R::Type},
}};

// Keys are found by table, one-letter keys by their letter and longer ones by their first byte,
// which no two of them share.
constexpr std::array<signed char, 256> indexOfFirstByte(bool oneLetter) {
    std::array<signed char, 256> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if ((kFields[i].name.size() == 1) == oneLetter) {
            auto& slot = index[static_cast<unsigned char>(kFields[i].name[0])];
            if (slot >= 0)
                throw "two keys share a first byte";
            slot = static_cast<signed char>(i);
        }
    return index;
}
inline constexpr auto kLetterIndex = indexOfFirstByte(true);
inline constexpr auto kLongerIndex = indexOfFirstByte(false);

} // namespace detail

inline std::span<const Field> all() {
    return detail::kFields;
}

// The field of a JSON key, or nothing for a key the record keeps in `extra`. Inline, since a
// bank's decoding asks it for every field of every record.
inline const Field* find(std::string_view name) {
    if (name.empty())
        return nullptr;
    const bool letter = name.size() == 1;
    int i = (letter ? detail::kLetterIndex : detail::kLongerIndex)[static_cast<unsigned char>(name[0])];
    if (i < 0)
        return nullptr;
    const Field& field = detail::kFields[static_cast<std::size_t>(i)];
    if (letter)
        return &field;
    // The first bytes are the same; the rest, a few bytes, are compared here rather than by a call.
    if (name.size() != field.name.size())
        return nullptr;
    for (std::size_t at = 1; at < name.size(); ++at)
        if (name[at] != field.name[at])
            return nullptr;
    return &field;
}

namespace detail {

// A name with its closing quote, as the first bytes of a word read from memory, and the mask of
// those bytes; names of more than seven bytes have none.
struct QuotedName {
    std::uint64_t word = 0;
    std::uint64_t mask = 0;
};

constexpr std::array<QuotedName, kFields.size()> quotedNames() {
    std::array<QuotedName, kFields.size()> names{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const auto name = kFields[i].name;
        if (name.size() > 7)
            continue;
        for (std::size_t at = 0; at <= name.size(); ++at) {
            const unsigned char byte = at < name.size() ? static_cast<unsigned char>(name[at]) : '"';
            names[i].word |= std::uint64_t{byte} << (8 * at);
            names[i].mask |= std::uint64_t{0xff} << (8 * at);
        }
    }
    return names;
}
inline constexpr auto kQuotedNames = quotedNames();

} // namespace detail

// The field of a key read where the JSON text has it, just after its opening quote: the name as
// written up to its closing quote. Nothing for an unknown name and for one written with escapes,
// which the caller then unescapes and finds. Reads the eight bytes from `key` on, which a padded
// text always holds.
inline const Field* findQuoted(const char* key) {
    std::uint64_t word;
    std::memcpy(&word, key, sizeof word);
    const auto first = static_cast<unsigned char>(word);
    if (static_cast<char>(word >> 8) == '"') {
        const int letter = detail::kLetterIndex[first];
        return letter < 0 ? nullptr : &detail::kFields[static_cast<std::size_t>(letter)];
    }
    const int i = detail::kLongerIndex[first];
    if (i < 0)
        return nullptr;
    const auto& quoted = detail::kQuotedNames[static_cast<std::size_t>(i)];
    const Field& field = detail::kFields[static_cast<std::size_t>(i)];
    if (quoted.mask)
        return (word & quoted.mask) == quoted.word ? &field : nullptr;
    return std::string_view(key, field.name.size()) == field.name && key[field.name.size()] == '"' ? &field
                                                                                                   : nullptr;
}

// The digits of a whole number, held without allocating: a bank has one in every record.
class IntegerText {
  public:
    explicit IntegerText(long long value) noexcept { write(value); }
    explicit IntegerText(unsigned long long value) noexcept { write(value); }
    operator std::string_view() const noexcept { return {digits_, size_}; }

  private:
    template <class Integer> void write(Integer value) noexcept {
        size_ =
            static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_);
    }
    char digits_[20];
    std::size_t size_ = 0;
};

// The text a JSON number is kept as, exact: integers in full, others in their shortest form.
inline IntegerText textOfInteger(long long value) {
    return IntegerText(value);
}
inline IntegerText textOfUnsigned(unsigned long long value) {
    return IntegerText(value);
}
std::string textOfDouble(double value);
// The JSON number a whole text spells, or nothing.
std::optional<engine::Json> numberOfText(std::string_view text);
// The finite double a whole text spells, read exactly, or nothing.
std::optional<double> doubleOfText(std::string_view text);
// The int a whole text spells, or nothing.
std::optional<int> integerOfText(std::string_view text);

} // namespace app::questionFields
