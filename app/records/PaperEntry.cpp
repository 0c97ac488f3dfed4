#include "app/records/PaperEntry.h"

#include "app/records/JsonText.h"

namespace app {

engine::Json PaperEntry::toJson() const {
    engine::Json json = engine::Json::object();
    putJson(json, "A", A);
    putJson(json, "B", B);
    putJson(json, "C", C);
    putJson(json, "P", P);
    putJson(json, "Title", Title);
    putJson(json, "path", path);
    putJson(json, "code", code);
    return json;
}

std::optional<PaperEntry> PaperEntry::fromJson(const engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    return PaperEntry{jsonText(json, "A"),   jsonText(json, "B"),     jsonText(json, "C"),
                      jsonText(json, "P"),   jsonText(json, "Title"), jsonText(json, "path"),
                      jsonText(json, "code")};
}

} // namespace app
