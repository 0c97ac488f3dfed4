// The peak memory of the program over the grown 社會 bank, through a tour of the paper list and
// its quizzes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kTimeProgram = "/usr/bin/time";

// Plays the tour with the program on a fresh documents folder; its peak resident memory in
// megabytes, or nothing when it could not be played. GNU time runs it and reads its peak: a
// process started from this one (large, with the grown banks of the other benchmarks) would count
// this one's memory as its own, so the program is started from a small one.
std::optional<double> tourPeakMegabytes(const std::filesystem::path& program) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("veltrano-bench-tour-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "docs");
    const auto peakFile = folder / "peak.txt";
    std::vector<std::string> words = {kTimeProgram,
                                      "-f",
                                      "%M",
                                      "-o",
                                      peakFile.string(),
                                      program.string(),
                                      "--headless",
                                      "--documents",
                                      (folder / "docs").string(),
                                      "--script",
                                      VELTRANO_BENCH_DIR "/grown-bank.tour",
                                      "--shots",
                                      folder.string()};
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    std::optional<double> peak;
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0) {
        std::ifstream in(peakFile);
        double kilobytes = 0;
        if (in >> kilobytes)
            peak = kilobytes / 1024;
    }
    std::filesystem::remove_all(folder);
    return peak;
}

// The argument: how many times the full-size bank is grown (the program veltrano-grown<N>).
void BM_TourPeakMemory(benchmark::State& state) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                         ("veltrano-grown" + std::to_string(state.range(0)));
    if (!std::filesystem::exists(program)) {
        state.SkipWithError("build it first: make bench");
        return;
    }
    if (!std::filesystem::exists(kTimeProgram)) {
        state.SkipWithError("needs GNU time (scripts/install-deps)");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        auto played = tourPeakMegabytes(program);
        if (!played) {
            state.SkipWithError("the tour failed");
            return;
        }
        peak = *played;
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_TourPeakMemory)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
