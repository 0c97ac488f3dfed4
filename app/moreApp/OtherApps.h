#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// One row of the page of our other apps.
struct OtherApp {
    std::string A;       // name, also the icon's base name
    std::string iOS;     // store id on iOS
    std::string Android; // package id on Android
    std::string D;       // short description

    bool operator==(const OtherApp&) const = default;
};

// The icon of an app's row.
std::string otherAppIcon(const OtherApp& app);

// The apps of the list text, in its order, without every record whose `Android` is exactly
// `ownPackage` (this app's own). A text that is no array gives no apps; a record without all
// four texts is passed over.
std::vector<OtherApp> otherApps(std::string_view listText, std::string_view ownPackage);

} // namespace app
