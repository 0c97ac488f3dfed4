/*
 * Decodes the JSON app list into records, keeping only complete ones and leaving this app out.
 * otherApps walks the array and otherAppOf checks each record through textField, so one bad record
 * costs only itself and not the list.
 */
#include "app/moreApp/OtherApps.h"

#include "engine/TableStore.h"

#include <optional>

namespace app {

namespace {

std::optional<std::string> textField(const engine::Json& record, const char* key) {
    auto field = record.find(key);
    if (field == record.end() || !field->is_string())
        return std::nullopt;
    return field->get<std::string>();
}

std::optional<OtherApp> otherAppOf(const engine::Json& record) {
    if (!record.is_object())
        return std::nullopt;
    auto name = textField(record, "A");
    auto iOS = textField(record, "iOS");
    auto android = textField(record, "Android");
    auto description = textField(record, "D");
    // An empty string counts as present; only a missing field or one that is not a string drops
    // the record.
    if (!name || !iOS || !android || !description)
        return std::nullopt;
    return OtherApp{std::move(*name), std::move(*iOS), std::move(*android), std::move(*description)};
}

} // namespace

std::string otherAppIcon(const OtherApp& app) {
    return "moreApp/" + app.A + ".png";
}

std::vector<OtherApp> otherApps(std::string_view listText, std::string_view ownPackage) {
    std::vector<OtherApp> apps;
    auto list = engine::TableStore::decode(listText);
    if (!list || !list->is_array())
        return apps;
    for (const auto& record : *list) {
        auto app = otherAppOf(record);
        // The match is on the Android package id alone, whatever the platform, and must be exact,
        // case included.
        if (app && app->Android != ownPackage)
            apps.push_back(std::move(*app));
    }
    return apps;
}

} // namespace app
