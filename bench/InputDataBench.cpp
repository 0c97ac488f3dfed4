/*
 * Times examinationQuestions() for 英文 閱讀測驗 over a generated text, with nlohmann's DOM parse of the
 * same text as the reference. Both benchmarks read the one string englishText() keeps, so their
 * times compare.
 */
#include "BankTextGenerator.h"
#include "app/lib/inputData.h"
#include "engine/TableStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Generated at the first call and kept for the run, outside both timed loops. It stops growing
// once 1 << 20 = 1,048,576 bytes are written.
const std::string& englishText() {
    static const std::string text = generatedEnglishText(1 << 20);
    return text;
}

void BM_ExaminationQuestionsReading(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "veltrano-bench-inputdata";
    std::filesystem::create_directories(folder);
    engine::DocumentsFolder documents(folder);
    engine::KeyStore keys(documents);
    app::AppState appState;
    app::mainInfo(appState, keys);
    appState.select0 = "英文";
    appState.select1 = "閱讀測驗";
    appState.bookList = {app::BankEntry{.B = "英文", .C = "閱讀測驗", .P = "e4"}};
    appState.select11 = 1;
    // The embedded texts carry simdjson's padding; so does this copy.
    std::string padded = englishText() + std::string(1 + 64, '\0');
    app::BankTextSource texts = [&](std::string_view name) -> std::optional<app::BankText> {
        if (name != "english_all.json")
            return std::nullopt;
        // The view ends where the JSON does, leaving out the 65 zero bytes that follow it in
        // `padded`. It points into `padded`, which must outlive every use of `texts`.
        return app::BankText{std::string_view(padded.data(), englishText().size()), true};
    };
    engine::Console quiet([](std::string_view) {});
    for (auto _ : state)
        benchmark::DoNotOptimize(app::examinationQuestions(appState, keys, texts, quiet));
}
BENCHMARK(BM_ExaminationQuestionsReading)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_NlohmannDomParse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Json::parse(englishText()));
}
BENCHMARK(BM_NlohmannDomParse)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
