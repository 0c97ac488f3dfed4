/*
 * Converts a paper row to and from JSON through one key table. Every member is text, so a number
 * in the JSON is written back as a text.
 */
#include "app/records/PaperEntry.h"

#include "app/records/JsonText.h"

namespace app {

namespace {

constexpr JsonField<PaperEntry> kFields[] = {
    {"A", &PaperEntry::A},       {"B", &PaperEntry::B},         {"C", &PaperEntry::C},
    {"P", &PaperEntry::P},       {"Title", &PaperEntry::Title}, {"path", &PaperEntry::path},
    {"code", &PaperEntry::code},
};

} // namespace

engine::Json PaperEntry::toJson() const {
    return recordToJson(*this, kFields);
}

std::optional<PaperEntry> PaperEntry::fromJson(const engine::Json& json) {
    return recordFromJson(json, kFields);
}

} // namespace app
