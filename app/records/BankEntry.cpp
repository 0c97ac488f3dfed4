#include "app/records/BankEntry.h"

#include "app/records/JsonText.h"

namespace app {

engine::Json BankEntry::toJson() const {
    engine::Json json = engine::Json::object();
    putJson(json, "B", B);
    putJson(json, "C", C);
    putJson(json, "P", P);
    putJson(json, "T", T);
    putJson(json, "A", A);
    putJson(json, "subtitle", subtitle);
    putJson(json, "Number", Number);
    putJson(json, "版本", version);
    putJson(json, "編號", number);
    return json;
}

std::optional<BankEntry> BankEntry::fromJson(const engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    return BankEntry{jsonText(json, "B"),      jsonText(json, "C"),    jsonText(json, "P"),
                     jsonText(json, "T"),      jsonInteger(json, "A"), jsonText(json, "subtitle"),
                     jsonText(json, "Number"), jsonText(json, "版本"), jsonText(json, "編號")};
}

} // namespace app
