#include "app/lib/urlEncode.h"

namespace app {

namespace {

bool keptAsItIs(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

} // namespace

UrlEncoded UrlEncoded::withoutTrailingPlus() const {
    if (!text_.empty() && text_.back() == '+')
        return UrlEncoded(text_.substr(0, text_.size() - 1));
    return *this;
}

UrlEncoded urlEncode(std::string_view text) {
    static constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    const auto escape = [&encoded](unsigned char byte) {
        encoded += '%';
        encoded += kHexDigits[byte >> 4];
        encoded += kHexDigits[byte & 0x0F];
    };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            escape('\r');
            escape('\n');
        } else if (byte == ' ') {
            encoded += '+';
        } else if (keptAsItIs(byte)) {
            encoded += c;
        } else {
            escape(byte);
        }
    }
    return UrlEncoded(std::move(encoded));
}

} // namespace app
