/*
 * Converts between numbers and the text a question record keeps them as. textOfDouble and
 * numberOfText are a pair: a JSON number stored as text on reading must become the same number, of
 * the same kind, on writing. The parsers accept a text only when all of it is consumed, so "12a"
 * gives nothing.
 */
#include "app/records/QuestionFields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace app::questionFields {

std::string textOfDouble(double value) {
    char buffer[64];
    // Without a format or precision, to_chars writes the shortest text that parses back to the
    // same double.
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
    // Reached by whole numbers too big for long long, such as 9223372036854775808; trying double
    // first would round them.
    unsigned long long big = 0;
    if (auto [end, error] = std::from_chars(first, last, big); error == std::errc() && end == last)
        return engine::Json(big);
    if (auto real = doubleOfText(text))
        return engine::Json(*real);
    return std::nullopt;
}

std::optional<double> doubleOfText(std::string_view text) {
    const char* last = text.data() + text.size();
    double real = 0;
    // from_chars also accepts "inf" and "nan", which JSON cannot hold, hence the isfinite test.
    if (auto [end, error] = std::from_chars(text.data(), last, real);
        error == std::errc() && end == last && std::isfinite(real))
        return real;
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
