#include "engine/TableStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

engine::Json progressTable() {
    engine::Json table = engine::Json::object();
    for (int i = 0; i < 10000; ++i)
        table["113_" + std::to_string(100000 + i)] = i % 5 + 1;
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
    const auto table = progressTable();
    for (auto _ : state)
        tables.writeTableFile(table, "saveProgress.json");
}
BENCHMARK(BM_WriteProgressTable)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_ReadProgressTable(benchmark::State& state) {
    engine::DocumentsFolder documents(benchFolder());
    engine::TableStore tables(documents);
    tables.writeTableFile(progressTable(), "saveProgress.json");
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.readTableFile("saveProgress.json"));
}
BENCHMARK(BM_ReadProgressTable)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
