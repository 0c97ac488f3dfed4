#include "support/ShippedBanks.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

// Every id of the shipped banks, as the quiz sees it.
std::set<std::string> shippedIds() {
    std::set<std::string> ids;
    forEachShippedBank([&](const app::AppState&, const app::PaperQuestions& papers) {
        for (const auto& [paper, records] : papers)
            for (const auto& record : records)
                ids.insert(record->N.value_or(""));
    });
    return ids;
}

// An explanation picture named after no shipped question would never be shown.
TEST(ShippedExplanationPictures, EachBelongsToAShippedQuestion) {
    const auto ids = shippedIds();
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELTRANO_RESOURCE_DIR "/dataImage")) {
        const std::string name = entry.path().stem().string();
        const auto suffix = name.rfind("_DDD");
        if (suffix == std::string::npos || suffix + 4 != name.size())
            continue;
        ++pictures;
        EXPECT_TRUE(ids.count(name.substr(0, suffix))) << entry.path().filename();
    }
    EXPECT_GT(pictures, 0) << "no explanation picture shipped";
}

} // namespace
