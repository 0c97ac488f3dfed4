/*
 * Kills a writer during saves of the progress table until one leaves its temporary file behind,
 * then launches the app on the same folder. The launch has to clear that file away, and the table
 * must still be readable as one complete version.
 */
#include "StartupRig.h"
#include "app/StoredKeys.h"
#include "support/KilledWriter.h"

#include <gtest/gtest.h>
#include <random>

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Searches subfolders too and accepts ".tmp" anywhere in the name, so a name that continues after
// it is found as well.
std::vector<fs::path> temporaryFiles(const fs::path& root) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().filename().string().find(".tmp") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// A phone killed mid-write leaves the write's temporary file; the next launch removes it and the
// table still holds a whole table.
TEST(CrashedWrite, LaunchAfterAKillMidWriteLeavesNoTemporaryFileAndAWholeTable) {
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    engine::TableStore tables(documents);
    const Json first = bigTable(0);
    const Json second = bigTable(1);
    // Gives the file a whole table before the first kill, so there is an old version to fall back
    // on.
    tables.writeTableFile(first, app::keys::kSaveProgressFile);

    std::mt19937 random(2024);
    bool leftBehind = false;
    for (int round = 0; round < 200 && !leftBehind; ++round) {
        // Waits between 500 and 20499 microseconds, varied so that some kill lands inside a write.
        ASSERT_TRUE(killWriterAfter(tables, app::keys::kSaveProgressFile, first, second,
                                    std::chrono::microseconds(500 + random() % 20000)));
        leftBehind = !temporaryFiles(folder.path()).empty();
    }
    ASSERT_TRUE(leftBehind) << "no kill landed inside a write";

    StartupRig rig(folder.path());
    rig.launch();
    EXPECT_EQ(temporaryFiles(folder.path()), std::vector<fs::path>{});
    auto table = rig.tables.readTableFile(app::keys::kSaveProgressFile);
    ASSERT_TRUE(table);
    // The kill may come before or after the new table takes the old one's place, so either is
    // right, but no mixture is.
    EXPECT_TRUE(*table == first || *table == second);
}

} // namespace
