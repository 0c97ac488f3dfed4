#include "engine/TableStore.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::Json;

Json bigTable(int mark) {
    Json table = Json::object();
    for (int i = 0; i < 5000; ++i)
        table["Q" + std::to_string(i)] = (i + mark) % 5 + 1;
    table["mark"] = mark;
    return table;
}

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
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                tables.writeTableFile(i % 2 ? first : second, "saveProgress.json");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        auto table = tables.readTableFile("saveProgress.json");
        ASSERT_TRUE(table) << "round " << round;
        ASSERT_TRUE(*table == first || *table == second) << "round " << round;
    }
}

} // namespace
