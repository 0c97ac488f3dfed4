// The paper list of the widest bank at full size and grown ten times, drawn on the test host.
#include "AppOnTestHost.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFullSize = 3000; // records of the full-size earlier years' text, about 1.5 MB

// Entering the paper list, from the scene change to its rows drawn. `firstVisit`: the bank is
// decoded at every entry, as at the first of a run; else it was decoded by an earlier one.
void paperListLoad(benchmark::State& state, bool firstVisit) {
    AppOnTestHost run("veltrano-bench-paperlist");
    run.context.bankTexts = grownSociety(kFullSize * static_cast<int>(state.range(0)));
    run.go("level1"); // a first visit, untimed, so that the lists and files exist
    for (auto _ : state) {
        state.PauseTiming();
        run.go("rest");
        if (firstVisit)
            run.state.decodedBanks.clear();
        state.ResumeTiming();
        run.go("level1");
    }
    state.counters["MB"] =
        static_cast<double>(grownSocietyText(kFullSize * static_cast<int>(state.range(0))).size()) /
        (1024 * 1024);
}

void BM_PaperListFirstVisit(benchmark::State& state) {
    paperListLoad(state, true);
}
BENCHMARK(BM_PaperListFirstVisit)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_PaperListVisit(benchmark::State& state) {
    paperListLoad(state, false);
}
BENCHMARK(BM_PaperListVisit)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
