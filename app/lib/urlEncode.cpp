/*
 * Builds UrlEncoded values in one pass over the bytes of a raw text, by one of two rule sets:
 * urlEncode writes a space as "+" and expands line feeds, while encodeQueryValue keeps more
 * punctuation and writes a space as "%20". Both share the same escape step.
 */
#include "app/lib/urlEncode.h"

namespace app {

namespace {

bool isLetterOrDigit(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

bool keptInQueryValue(unsigned char byte) {
    static constexpr std::string_view kMarks = "-_.!~*'()";
    return isLetterOrDigit(byte) || kMarks.find(static_cast<char>(byte)) != std::string_view::npos;
}

void appendEscaped(std::string& encoded, unsigned char byte) {
    static constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    encoded += '%';
    // The high four bits pick the first digit and the low four the second: 0xE9 gives 14 and 9, so
    // "%E9".
    encoded += kHexDigits[byte >> 4];
    encoded += kHexDigits[byte & 0x0F];
}

} // namespace

UrlEncoded UrlEncoded::withoutTrailingPlus() const {
    // Just one goes, so "a++" becomes "a+".
    if (!text_.empty() && text_.back() == '+')
        return UrlEncoded(text_.substr(0, text_.size() - 1));
    return *this;
}

UrlEncoded urlEncode(std::string_view text) {
    std::string encoded;
    // Three characters a byte is the size of an escape. A line feed takes six, "%0D%0A", and the
    // string then grows by itself if it must.
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        // Unsigned, so that a byte from 0x80 up does not turn negative and index outside the
        // sixteen digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            appendEscaped(encoded, '\r');
            appendEscaped(encoded, '\n');
        } else if (byte == ' ') {
            encoded += '+';
        } else if (isLetterOrDigit(byte)) {
            encoded += c;
        } else {
            appendEscaped(encoded, byte);
        }
    }
    return UrlEncoded(std::move(encoded));
}

UrlEncoded encodeQueryValue(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptInQueryValue(byte)) {
            encoded += c;
        } else {
            appendEscaped(encoded, byte);
        }
    }
    return UrlEncoded(std::move(encoded));
}

} // namespace app
