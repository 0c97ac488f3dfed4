// Answering one question of a paper's quiz of the shipped 社會 bank: the writes that reach the
// disk, against the files the answer changed.
#include "AppOnTestHost.h"
#include "app/StoredKeys.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

// Maps each regular file's path to its whole content, so two snapshots can be compared byte for
// byte. A file that cannot be read counts as empty.
std::map<std::string, std::string> filesOf(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[entry.path().string()] = engine::readWholeFile(entry.path()).value_or("");
    return files;
}

// The argument: 1 when the quiz moves on by itself after an answer.
void BM_AnswerOneQuestion(benchmark::State& state) {
    double flushed = 0;
    double changed = 0;
    for (auto _ : state) {
        // Setting up a fresh app and opening the quiz stay outside the measured time.
        state.PauseTiming();
        AppOnTestHost app("veltrano-bench-answer");
        app.keys.writeKey(app::keys::kSettingRandomAnswer, 1);
        app.keys.writeKey(app::keys::kAutoNextQuestion, static_cast<int>(state.range(0)));
        app.keys.writeKey(app::keys::kAutoNextQuestionType, 1);
        app.go("level1");
        app.driver.tap("113 年考古題");
        // Lets the writes caused by opening the quiz finish, so that they fall before the snapshot
        // and the flush count.
        app.engine.runtime.loop().runUntilIdle();
        const auto before = filesOf(app.documents.root());
        const auto flushedBefore = app.documents.flushedWrites();
        state.ResumeTiming();
        const bool tapped = app.driver.tap("(A)");
        // Runs inside the measured time, so work the answer puts off, such as moving on, is
        // counted too.
        app.engine.runtime.loop().runUntilIdle();
        state.PauseTiming();
        if (!tapped) {
            state.SkipWithError("no option (A) to answer");
            return;
        }
        // Both figures are overwritten on each pass, so the counters report the last answer, not a
        // sum.
        flushed = static_cast<double>(app.documents.flushedWrites() - flushedBefore);
        changed = 0;
        // New and altered files count, deleted ones do not: from a=1, b=2 to a=1, b=3, c=4 gives
        // 2.
        for (const auto& [name, bytes] : filesOf(app.documents.root()))
            if (auto old = before.find(name); old == before.end() || old->second != bytes)
                ++changed;
        state.ResumeTiming();
    }
    state.counters["flushed"] = flushed;
    state.counters["files_changed"] = changed;
}
// Each argument gets three repetitions of 20 answers, and only their aggregates are reported.
BENCHMARK(BM_AnswerOneQuestion)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
