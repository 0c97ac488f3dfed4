#include "app/records/QuestionFields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace app::questionFields {

namespace {

using R = QuestionRecord;

constexpr std::array<Field, 30> kFields{{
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
constexpr std::array<signed char, 256> kIndexOfFirstByte(bool oneLetter) {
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
constexpr auto kLetterIndex = kIndexOfFirstByte(true);
constexpr auto kLongerIndex = kIndexOfFirstByte(false);

} // namespace

std::span<const Field> all() {
    return kFields;
}

const Field* find(std::string_view name) {
    if (name.empty())
        return nullptr;
    const auto& index = name.size() == 1 ? kLetterIndex : kLongerIndex;
    int i = index[static_cast<unsigned char>(name[0])];
    if (i < 0 || kFields[static_cast<std::size_t>(i)].name != name)
        return nullptr;
    return &kFields[static_cast<std::size_t>(i)];
}

std::string textOfInteger(long long value) {
    return std::to_string(value);
}

std::string textOfUnsigned(unsigned long long value) {
    return std::to_string(value);
}

std::string textOfDouble(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // A whole float keeps its point, so that it is written back as a float.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

std::optional<engine::Json> numberOfText(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    long long whole = 0;
    if (auto [end, error] = std::from_chars(first, last, whole); error == std::errc() && end == last)
        return engine::Json(whole);
    unsigned long long big = 0;
    if (auto [end, error] = std::from_chars(first, last, big); error == std::errc() && end == last)
        return engine::Json(big);
    double real = 0;
    if (auto [end, error] = std::from_chars(first, last, real);
        error == std::errc() && end == last && std::isfinite(real))
        return engine::Json(real);
    return std::nullopt;
}

std::optional<int> integerOfText(std::string_view text) {
    int value = 0;
    const char* last = text.data() + text.size();
    if (text.empty())
        return std::nullopt;
    if (auto [end, error] = std::from_chars(text.data(), last, value); error == std::errc() && end == last)
        return value;
    return std::nullopt;
}

} // namespace app::questionFields
