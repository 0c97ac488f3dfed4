/*
 * Converts a bank row to and from JSON, with one key table driving both directions.
 */
#include "app/records/BankEntry.h"

#include "app/records/JsonText.h"

namespace app {

namespace {

// A is bound as an integer: the text "110" is read as 110 and written back as a number.
constexpr JsonField<BankEntry> kFields[] = {
    {"B", &BankEntry::B},           {"C", &BankEntry::C},          {"P", &BankEntry::P},
    {"T", &BankEntry::T},           {"A", &BankEntry::A},          {"subtitle", &BankEntry::subtitle},
    {"Number", &BankEntry::Number}, {"版本", &BankEntry::version}, {"編號", &BankEntry::number},
};

} // namespace

engine::Json BankEntry::toJson() const {
    return recordToJson(*this, kFields);
}

std::optional<BankEntry> BankEntry::fromJson(const engine::Json& json) {
    return recordFromJson(json, kFields);
}

} // namespace app
