#include "engine/TableStore.h"
#include "support/KilledWriter.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace {

using engine::Json;

// A phone can die mid-write; whatever moment that is, the file must hold a whole table.
TEST(AtomicWrite, KilledWriterLeavesOldOrNewTable) {
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    engine::TableStore tables(documents);
    const Json first = bigTable(0);
    const Json second = bigTable(1);
    tables.writeTableFile(first, "saveProgress.json");

    std::mt19937 random(12345);
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(killWriterAfter(tables, "saveProgress.json", first, second,
                                    std::chrono::microseconds(200 + random() % 3000)));
        auto table = tables.readTableFile("saveProgress.json");
        ASSERT_TRUE(table) << "round " << round;
        ASSERT_TRUE(*table == first || *table == second) << "round " << round;
    }
}

// Only the names the atomic write gives its temporary files go; a user's file that merely looks
// like one stays.
TEST(AtomicWrite, StartUpCleaningRemovesOnlyTemporaryFilesOfWrites) {
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"saveProgress.json.tmp4242-123456", true},
        {"select0.tmp1-0", true},
        {"myBanks/12345.json.tmp77-9", true},
        {"saveProgress.json", false},
        {"saveProgress.json.bad", false},
        {".tmp12-34", false},
        {"a.json.tmp12-", false},
        {"a.json.tmp-34", false},
        {"a.json.tmp12-34x", false},
        {"a.json.tmp1a-2", false},
        {"a.json.TMP12-34", false},
        {"a.json.tmp12_34", false},
        {"a.tmp", false},
        {"tmp12-34", false},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(documents.write(c.name, "x")) << c.name;
    // A folder named like a temporary file is not a file of a write.
    std::filesystem::create_directories(folder.path() / "old.tmp1-2");

    documents.removeTemporaryFiles();

    for (const auto& c : cases)
        EXPECT_EQ(documents.exists(c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "old.tmp1-2"));
}

} // namespace
