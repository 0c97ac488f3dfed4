// The widest bank at full size and grown: decoding, and one paper's quiz.
#include "GrownBanks.h"
#include "app/level1/PaperLists.h"
#include "app/lib/quizlist/startQuiz.h"
#include "engine/Files.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr int kFullSize = 3000; // records of the full-size earlier years' text, about 1.5 MB

// Records of about 525 bytes make the text about this many megabytes.
constexpr int recordsOfMegabytes(int megabytes) {
    return megabytes * 1024 * 1024 / 525;
}

std::filesystem::path benchFolder(const char* name) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path);
    return path;
}

// examinationQuestions() of 社會 單選題 over the bank grown to the benchmark's argument in megabytes.
struct WidestBank {
    explicit WidestBank(const benchmark::State& state)
        : records(recordsOfMegabytes(static_cast<int>(state.range(0)))), texts(grownSociety(records)) {
        chooseSocietySingleChoice(appState, keys);
    }
    app::PaperQuestions examinationQuestions() {
        return app::examinationQuestions(appState, keys, texts, quiet);
    }

    int records;
    engine::DocumentsFolder documents{benchFolder("veltrano-bench-widest")};
    engine::KeyStore keys{documents};
    app::AppState appState;
    app::BankTextSource texts;
    engine::Console quiet{[](std::string_view) {}};
};

// Decoding at every call: the run's decoded banks are emptied (untimed) before each.
void BM_ExaminationQuestionsWidestBank(benchmark::State& state) {
    WidestBank bank(state);
    for (auto _ : state) {
        state.PauseTiming();
        bank.appState.decodedBanks.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(bank.examinationQuestions());
    }
    const auto bytes = grownSocietyText(bank.records).size();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / (1024 * 1024);
}
BENCHMARK(BM_ExaminationQuestionsWidestBank)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same once the bank is kept for the run: what every later visit of the paper list asks.
void BM_ExaminationQuestionsWidestBankKept(benchmark::State& state) {
    WidestBank bank(state);
    bank.examinationQuestions();
    for (auto _ : state)
        benchmark::DoNotOptimize(bank.examinationQuestions());
}
BENCHMARK(BM_ExaminationQuestionsWidestBankKept)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The reference: nlohmann's DOM parse of the same text.
void BM_NlohmannDomParseWidestBank(benchmark::State& state) {
    const int records = recordsOfMegabytes(static_cast<int>(state.range(0)));
    const std::string_view text = grownSocietyText(records);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannDomParseWidestBank)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One paper's quiz (the fifth listed, about 273 questions) from the bank grown by the argument,
// its papers listed as the paper list lists them.
void BM_StartOnePaperQuiz(benchmark::State& state) {
    const int records = kFullSize * static_cast<int>(state.range(0));
    engine::DocumentsFolder documents(benchFolder("veltrano-bench-onepaper"));
    engine::KeyStore keys(documents);
    app::AppState appState;
    chooseSocietySingleChoice(appState, keys);
    engine::Console quiet([](std::string_view) {});
    auto papers = app::examinationQuestions(appState, keys, grownSociety(records), quiet);
    const auto listed = app::listPapers(appState.ccc, papers, appState);
    app::KeptLenders kept;
    const auto lenders = app::lendersOf(listed, kept); // made when the paper list is drawn
    engine::Random random(1);
    for (auto _ : state) {
        auto start = app::startQuiz({.row = 5,
                                     .visiblePapers = listed.visiblePapers,
                                     .paperLists = listed.paperLists,
                                     .lenders = lenders.get()},
                                    appState, {.documents = documents, .random = random, .console = quiet});
        benchmark::DoNotOptimize(start.quizArray.data());
    }
    state.counters["questions"] = static_cast<double>(listed.paperLists.at(4).size());
}
BENCHMARK(BM_StartOnePaperQuiz)
    ->Arg(1)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
