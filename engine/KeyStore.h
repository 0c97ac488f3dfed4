#pragma once

#include "engine/Files.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The stored keys: one small text file per key, named by the key, holding the value's text.
// "0" doubles as "never set": reading a missing key creates it holding "0".
class KeyStore {
  public:
    explicit KeyStore(const DocumentsFolder& documents) : documents_(documents) {}

    std::string readKey(std::string_view key) const;
    // False when nothing was written (a full or read-only folder), for the callers that must say so.
    bool writeKey(std::string_view key, std::string_view value) const;
    bool writeKey(std::string_view key, double value) const;
    bool writeKey(std::string_view key, int value) const { return writeKey(key, static_cast<double>(value)); }
    bool writeKey(std::string_view key, long long value) const {
        return writeKey(key, static_cast<double>(value));
    }
    bool writeKey(std::string_view key, const char* value) const {
        return writeKey(key, std::string_view(value));
    }

    // The key read as a number; nothing for a text such as a subject title.
    std::optional<double> readNumber(std::string_view key) const { return numberFromKeyText(readKey(key)); }
    // The key read as a number, or the fallback when it is "0" (never set) or not a number.
    double readNumberOr(std::string_view key, double fallback) const;

    // A key's text read as a number, as every numeric reader of the keys reads it: a number too
    // large to hold ("1e999", "-1e309") reads as 0, never set, so that no reader works on
    // an infinity; nothing for a text that is not a number.
    static std::optional<double> numberFromKeyText(std::string_view text);

    // Whether a text reads as a number, and which: plain decimal with an optional sign,
    // fraction and exponent; surrounding blanks allowed, nothing else. A number too large for a
    // double gives an infinity here; the key readers above take that as never set.
    static std::optional<double> numberFromText(std::string_view text);
    // Plain decimal: whole numbers without a point, others with at most 14 significant digits
    // and no trailing zeros. A value that is not finite is written "0", as it would read.
    static std::string textFromNumber(double value);

  private:
    const DocumentsFolder& documents_;
};

} // namespace engine
