#pragma once

#include <string>
#include <string_view>

namespace app {

// A text as urlEncode or encodeQueryValue made it: only characters that an address carries as
// they stand, and "%XX" for every other byte. Only those two make one, so an address built from it
// never holds a raw word.
class UrlEncoded {
  public:
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    // Without one trailing "+" (an encoded space); still encoded.
    UrlEncoded withoutTrailingPlus() const;
    bool operator==(const UrlEncoded&) const = default;

  private:
    friend UrlEncoded urlEncode(std::string_view text);

    // A value for an address's query that reads as typed wherever it can: ASCII letters, digits and
    // - _ . ! ~ * ' ( ) stay, every other byte (a space, "&", "#", "=", each byte of a character
    // outside ASCII) becomes "%XX".
    UrlEncoded encodeQueryValue(std::string_view text);
    friend UrlEncoded encodeQueryValue(std::string_view text);
    explicit UrlEncoded(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

// Line feeds become CR LF, then every byte that is no ASCII letter, digit or space becomes "%"
// and two upper-case hexadecimal digits (each byte of a character outside ASCII by itself), and
// every space "+".
UrlEncoded urlEncode(std::string_view text);

// A value for an address's query that reads as typed wherever it can: ASCII letters, digits and
// - _ . ! ~ * ' ( ) stay, every other byte (a space, "&", "#", "=", each byte of a character
// outside ASCII) becomes "%XX".
UrlEncoded encodeQueryValue(std::string_view text);

} // namespace app
