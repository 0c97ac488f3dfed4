/*
 * Checks how the JSON list of other apps is read and filtered. otherApps() takes the list text and
 * the package name of the running app, and returns the usable records in their order without those
 * whose Android text equals that name. Unreadable input gives an empty result rather than an
 * error. The shipped list and small lists written here go through the same call, and the shipped
 * apps must also have their pictures on disk.
 */
#include "app/moreApp/OtherApps.h"

#include "app/config/EditionRecord.h"
#include "app/moreApp/otherAppsList.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Reduces the records to one text each, so that selection and order can be compared with a plain
// list.
std::vector<std::string> names(const std::vector<app::OtherApp>& apps) {
    std::vector<std::string> out;
    for (const auto& app : apps)
        out.push_back(app.A);
    return out;
}

// Set during static initialisation, so editionRecordOf() must already work before a test body
// runs.
const std::string kOwnPackage = app::editionRecordOf(app::Edition::Veltrano).input_androidAppPackageName;

TEST(OtherApps, TheShippedListLeavesOutThisAppOnly) {
    const auto all = app::otherApps(app::kOtherAppsList, "");
    // A record short of a text is dropped while reading, so a wrong count here is how a damaged
    // entry shows itself.
    ASSERT_EQ(all.size(), 15u) << "every record has its four texts";
    std::set<std::string> packages;
    int own = 0;
    for (const auto& entry : all) {
        EXPECT_FALSE(entry.A.empty() || entry.iOS.empty() || entry.D.empty()) << entry.A;
        EXPECT_TRUE(packages.insert(entry.Android).second) << "one record per package: " << entry.Android;
        // The comparison adds 0 or 1; exactly one match is why 15 records become 14 below.
        own += entry.Android == kOwnPackage;
    }
    EXPECT_EQ(own, 1);

    const auto shown = app::otherApps(app::kOtherAppsList, kOwnPackage);
    ASSERT_EQ(shown.size(), 14u);
    std::vector<app::OtherApp> expected;
    for (const auto& entry : all)
        if (entry.Android != kOwnPackage)
            expected.push_back(entry);
    EXPECT_EQ(shown, expected) << "the others keep their order";
}

TEST(OtherApps, EveryAppHasItsIcon) {
    for (const auto& entry : app::otherApps(app::kOtherAppsList, "")) {
        const auto icon = app::otherAppIcon(entry);
        // The file name is built from the A text, so changing that text in the list means renaming
        // the picture too.
        EXPECT_EQ(icon, "moreApp/" + entry.A + ".png");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(VELTRANO_RESOURCE_DIR) / icon))
            << icon;
    }
}

TEST(OtherApps, RecordsOfTheOwnPackageGoAndNoOthers) {
    // The near misses are a longer name, one in capitals and one with a space at the end:
    // comparing by prefix, without case or after trimming would lose one of them.
    const std::string list = R"([
        {"A": "甲", "iOS": "1", "Android": "app.one", "D": "一"},
        {"A": "乙", "iOS": "2", "Android": "app.own", "D": "二"},
        {"A": "丙", "iOS": "3", "Android": "app.own.more", "D": "三"},
        {"A": "丁", "iOS": "4", "Android": "APP.OWN", "D": "四"},
        {"A": "戊", "iOS": "5", "Android": "app.own", "D": "五"},
        {"A": "己", "iOS": "6", "Android": "app.own ", "D": "六"}
    ])";
    struct Case {
        std::string ownPackage;
        std::vector<std::string> shown;
    };
    for (const auto& c : std::vector<Case>{
             {"app.nobody", {"甲", "乙", "丙", "丁", "戊", "己"}},
             {"app.own", {"甲", "丙", "丁", "己"}}, // both of its records, exact texts only
             {"app.one", {"乙", "丙", "丁", "戊", "己"}},
             {"", {"甲", "乙", "丙", "丁", "戊", "己"}},
         })
        EXPECT_EQ(names(app::otherApps(list, c.ownPackage)), c.shown) << c.ownPackage;
}

TEST(OtherApps, WhatIsNoRecordIsPassedOver) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> shown;
    };
    // A faulty record costs only itself, as the second record in "a field missing" survives, while
    // broken JSON or a top-level object costs the whole list. Numbers are not converted to text.
    for (const auto& c : std::vector<Case>{
             {"not JSON", "[{\"A\": ", {}},
             {"an object", R"({"A": "甲", "iOS": "1", "Android": "a", "D": "一"})", {}},
             {"a field missing",
              R"([{"A": "甲", "iOS": "1", "D": "一"}, {"A": "乙", "iOS": "2", "Android": "b", "D": "二"}])",
              {"乙"}},
             {"a number for a text", R"([{"A": "甲", "iOS": 1, "Android": "a", "D": "一"}])", {}},
             {"no object", R"([1, "甲", null])", {}},
         })
        EXPECT_EQ(names(app::otherApps(c.list, "app.own")), c.shown) << c.name;
}

} // namespace
