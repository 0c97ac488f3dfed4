/*
 * Stores each key as a text file through DocumentsFolder and converts between numbers and that
 * text. Numeric writes pass through textFromNumber, numeric reads through numberFromKeyText, which
 * adds the handling of infinities to the strict parser numberFromText. The documents folder is
 * held by reference and must outlive the store.
 */
#include "engine/KeyStore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string KeyStore::readKey(std::string_view key) const {
    if (auto text = documents_.read(key))
        return *text;
    // The result is ignored: the caller gets "0" even when the file could not be created.
    documents_.write(key, "0");
    return "0";
}

bool KeyStore::writeKey(std::string_view key, std::string_view value) const {
    return documents_.write(key, value);
}

bool KeyStore::writeKey(std::string_view key, double value) const {
    return documents_.write(key, textFromNumber(value));
}

double KeyStore::readNumberOr(std::string_view key, double fallback) const {
    auto number = readNumber(key);
    return (number && *number != 0) ? *number : fallback;
}

std::optional<double> KeyStore::numberFromKeyText(std::string_view text) {
    auto number = numberFromText(text);
    if (number && !std::isfinite(*number))
        return 0.0;
    return number;
}

std::optional<double> KeyStore::numberFromText(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    if (text[i] == '+' || text[i] == '-')
        ++i;
    std::size_t whole = digits();
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    // Digits on one side of the point suffice: ".5" and "5." pass, while "." or "+" alone do not.
    if (whole + fraction == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // strtod needs a terminated string, which a view does not promise. The checks above come first
    // because strtod alone would also accept "inf", "nan", hexadecimal and trailing text.
    std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

std::string KeyStore::textFromNumber(double value) {
    if (!std::isfinite(value))
        return "0";
    // Whole numbers below 1e15 are exact in a double and get all their digits; "%.14g" would turn
    // 123456789012346 into "1.2345678901235e+14".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        // Negative zero prints as "-0" and is stored as plain "0".
        return std::string(buffer) == "-0" ? "0" : buffer;
    }
    char buffer[40];
    // Fourteen digits hide binary rounding: 0.1 + 0.2 is written "0.3".
    std::snprintf(buffer, sizeof buffer, "%.14g", value);
    return buffer;
}

} // namespace engine
