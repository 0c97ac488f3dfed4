/*
 * Times TableStore on a table of 10,000 entries: writing it changed, writing it unchanged and
 * reading it back. The three benchmarks share one folder and one file name, so the unchanged write
 * and the read first store, untimed, the table they rely on.
 */
#include "engine/TableStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Values stay within 1 to 5, and a shift of 1 changes every one of them: i = 3 goes from 4 to 5, i
// = 4 from 5 round to 1. The keys stay the same.
engine::Json progressTable(int shift = 0) {
    engine::Json table = engine::Json::object();
    for (int i = 0; i < 10000; ++i)
        table["113_" + std::to_string(100000 + i)] = (i + shift) % 5 + 1;
    return table;
}

std::filesystem::path benchFolder() {
    auto path = std::filesystem::temp_directory_path() / "veltrano-bench-stores";
    std::filesystem::create_directories(path);
    return path;
}

void BM_WriteProgressTable(benchmark::State& state) {
    engine::DocumentsFolder documents(benchFolder());
    engine::TableStore tables(documents);
    // Two tables in turn, so that every write changes the file and reaches the disk.
    const engine::Json table[] = {progressTable(0), progressTable(1)};
    int turn = 0;
    for (auto _ : state)
        tables.writeTableFile(table[turn++ % 2], "saveProgress.json");
}
BENCHMARK(BM_WriteProgressTable)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Writing back a table that did not change: read and compared, never flushed.
void BM_WriteUnchangedProgressTable(benchmark::State& state) {
    engine::DocumentsFolder documents(benchFolder());
    engine::TableStore tables(documents);
    const auto table = progressTable();
    tables.writeTableFile(table, "saveProgress.json");
    // Taken after the untimed write, so that the counter shows only flushes made by the loop; it
    // stays 0 as long as unchanged tables are left alone.
    const auto before = documents.flushedWrites();
    for (auto _ : state)
        tables.writeTableFile(table, "saveProgress.json");
    state.counters["flushed"] = static_cast<double>(documents.flushedWrites() - before);
}
BENCHMARK(BM_WriteUnchangedProgressTable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_ReadProgressTable(benchmark::State& state) {
    engine::DocumentsFolder documents(benchFolder());
    engine::TableStore tables(documents);
    // Written here so that the read does not depend on which benchmarks ran before.
    tables.writeTableFile(progressTable(), "saveProgress.json");
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.readTableFile("saveProgress.json"));
}
BENCHMARK(BM_ReadProgressTable)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
